/*
 * Starts an account without a database; its standard members free themselves.
 */
#include "screens/editors/dataserver/C_DataServerAccount.h"

C_DataServerAccount::C_DataServerAccount() : m_DatabaseName("none") {}

C_DataServerAccount::~C_DataServerAccount() = default;
