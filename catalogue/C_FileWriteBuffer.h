#pragma once
// A stream buffer that writes a new file through the system's own calls and
// keeps the system's error number of the first call that failed (a full disk,
// a read-only disk, a file over its size limit), so that a failed save can
// tell the user why. std::ofstream only tells that something failed.

#include <streambuf>
#include <string>
#include <vector>

class C_FileWriteBuffer : public std::streambuf
{
public:
    C_FileWriteBuffer();
    // Closes the file if it is still open (its error, if any, is dropped).
    ~C_FileWriteBuffer() override;
    C_FileWriteBuffer(const C_FileWriteBuffer&) = delete;
    C_FileWriteBuffer& operator=(const C_FileWriteBuffer&) = delete;

    // Creates (or empties) the file for writing, with the permissions a new
    // file gets from the user's file-creation mask. False on failure.
    bool open(const std::string& path);
    // Writes what is buffered and closes the file. False when a write or the
    // close failed, now or before.
    bool close();
    // The system's error number of the first failure; 0 when none.
    int error() const { return m_Error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool writeBuffered();
    void fail(int errorNumber);

    static const std::size_t BUFFER_SIZE = 65536;
    std::vector<char> m_Buffer;
    int m_Descriptor;
    int m_Error;
};
