/*
 * Checks that the guarded console streams write to the standard streams' buffers and that the
 * mutex each one carries keeps output whole. The streams do not lock by themselves here: a writer
 * takes m_Mutex for as long as its output must stay together. Tests that write to mtcout first
 * divert it to a string through Capture, then read the text back.
 */
#include "foundation/mtiostream.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Points a stream at a string buffer for the lifetime of the object.
class Capture
{
public:
    // rdbuf returns the buffer it replaces, kept for the destructor. m_Buffer is declared before
    // m_Saved, so it is constructed before the stream is pointed at it.
    explicit Capture(std::ostream& stream) : m_Stream(stream), m_Saved(stream.rdbuf(&m_Buffer)) {}
    // Runs before m_Buffer is destroyed, so the stream is never left pointing at a dead buffer.
    ~Capture() { m_Stream.rdbuf(m_Saved); }
    std::string text() const { return m_Buffer.str(); }

private:
    std::ostream& m_Stream;
    std::stringbuf m_Buffer;
    std::streambuf* m_Saved;
};

// Tries from a new thread because a recursive mutex would let its holder in again. The join comes
// before locked is read.
bool lockableFromAnotherThread(C_RecursiveMutex& mutex)
{
    bool locked = false;
    std::thread([&] {
        locked = mutex.try_lock();
        if (locked)
            mutex.unlock();
    }).join();
    return locked;
}

// Locks for itself, so a caller already holding the mutex relies on it being recursive.
void writeUnderLock(std::mtbasic_ostream<char>& stream, const std::string& text)
{
    C_RecursiveMutex::scoped_lock lock(stream.m_Mutex);
    stream << text;
}
} // namespace

TEST(GuardedStreams, ShareTheStandardConsoleBuffers)
{
    EXPECT_EQ(std::mtcin.rdbuf(), std::cin.rdbuf());
    EXPECT_EQ(std::mtcout.rdbuf(), std::cout.rdbuf());
    EXPECT_EQ(std::mtcerr.rdbuf(), std::cerr.rdbuf());
    EXPECT_EQ(std::mtclog.rdbuf(), std::clog.rdbuf());
    EXPECT_TRUE(std::mtcout.good());

    // A standard stream built on a null buffer starts with badbit set.
    std::mtbasic_ostream<char> noBuffer(nullptr);
    EXPECT_TRUE(noBuffer.bad());
    std::mtbasic_istream<char> noInput(nullptr);
    EXPECT_TRUE(noInput.bad());

    std::istringstream source("12 words");
    std::mtbasic_istream<char> input(source.rdbuf());
    int number = 0;
    std::string word;
    input >> number >> word;
    EXPECT_EQ(number, 12);
    EXPECT_EQ(word, "words");
}

TEST(GuardedStreams, WritersHoldingTheLockKeepTheirLinesWhole)
{
    const int threadCount = 4;
    const int linesPerThread = 200;
    const int piecesPerLine = 8;
    Capture capture(std::mtcout);
    std::vector<std::thread> writers;
    for (int t = 0; t < threadCount; ++t)
        writers.emplace_back([t] {
            for (int line = 0; line < linesPerThread; ++line)
            {
                C_RecursiveMutex::scoped_lock lock(std::mtcout.m_Mutex);
                for (int piece = 0; piece < piecesPerLine; ++piece)
                {
                    std::mtcout << char('a' + t);
                    // Invites another writer in mid-line; only the lock held around the whole line
                    // keeps it out.
                    std::this_thread::yield();
                }
                std::mtcout << '\n';
            }
        });
    for (auto& writer : writers)
        writer.join();

    std::istringstream lines(capture.text());
    std::string line;
    std::vector<int> perThread(threadCount, 0);
    while (std::getline(lines, line))
    {
        // The size is checked first, so line[0] exists; thread 1 must give "bbbbbbbb", counted at
        // index 1.
        ASSERT_EQ(line.size(), std::size_t(piecesPerLine)) << line;
        ASSERT_EQ(line, std::string(piecesPerLine, line[0]));
        ++perThread[line[0] - 'a'];
    }
    EXPECT_EQ(perThread, std::vector<int>(threadCount, linesPerThread));
}

TEST(GuardedStreams, HolderMayLockAgainAndEachStreamHasItsOwnMutex)
{
    Capture capture(std::mtcout);
    {
        C_RecursiveMutex::scoped_lock lock(std::mtcout.m_Mutex);
        std::mtcout << "outer, ";
        writeUnderLock(std::mtcout, "inner");
        EXPECT_FALSE(lockableFromAnotherThread(std::mtcout.m_Mutex));
        EXPECT_TRUE(lockableFromAnotherThread(std::mtcerr.m_Mutex));
        EXPECT_TRUE(lockableFromAnotherThread(std::mtclog.m_Mutex));
        EXPECT_TRUE(lockableFromAnotherThread(std::mtcin.m_Mutex));
    }
    // Free only once both the inner and the outer lock are released.
    EXPECT_TRUE(lockableFromAnotherThread(std::mtcout.m_Mutex));
    EXPECT_EQ(capture.text(), "outer, inner");
}
