/*
 * Zeroes the header; C_GenericNetMessage constructors then set the type id.
 */
#include "networking/C_NetMessage.h"

C_NetMessage::C_NetMessage() : m_MessageNumber(0), m_SenderId(0), m_TypeId(0) {}

C_NetMessage::~C_NetMessage() = default;
