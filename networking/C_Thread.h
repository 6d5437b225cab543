#pragma once
// A thread handle: the thread starts running its callable when the handle is
// constructed and is joined when the handle is destroyed. The owner tells the
// callable to end (its own stop flag, its socket closed) before destroying the
// handle; the destructor then waits for the callable to return.

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/thread/thread.hpp>

class C_Thread
{
public:
    explicit C_Thread(const boost::function<void()>& function);

    // Runs object->method() on the new thread; the object is not owned and
    // outlives the handle.
    template <class T>
    C_Thread(T* object, void (T::*method)())
        : m_Thread(nullptr), m_StopRequested(false), m_Function(boost::bind(method, object))
    {
        start();
    }

    // Raises the stop flag and joins the thread. Called from another thread
    // than the one the handle runs.
    ~C_Thread();

    C_Thread(const C_Thread&) = delete;
    C_Thread& operator=(const C_Thread&) = delete;

    // The body of the thread: calls the callable once.
    void ThreadEntryPoint();

private:
    void start();

    boost::thread* m_Thread;
    bool m_StopRequested;
    boost::function<void()> m_Function;
};
