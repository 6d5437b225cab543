#include "networking/C_Thread.h"

C_Thread::C_Thread(const boost::function<void()>& function)
    : m_Thread(nullptr), m_StopRequested(false), m_Function(function)
{
    start();
}

void C_Thread::start()
{
    // When the thread cannot be created the exception leaves the constructor;
    // the copied callable is destroyed with the half-built handle.
    m_Thread = new boost::thread(boost::bind(&C_Thread::ThreadEntryPoint, this));
}

C_Thread::~C_Thread()
{
    m_StopRequested = true;
    if (m_Thread != nullptr)
    {
        if (m_Thread->joinable())
            m_Thread->join();
        delete m_Thread;
        m_Thread = nullptr;
    }
    m_Function.clear();
}

void C_Thread::ThreadEntryPoint()
{
    m_Function();
}
