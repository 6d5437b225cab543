/*
 * Keeps the notes of the loads in one list shared by the threads until a caller takes them: mark()
 * gives its current length, and takeSince() removes and joins what came after it.
 */
#include "catalogue/LoadNotes.h"

#include <mutex>
#include <vector>

namespace LoadNotes
{
namespace
{
std::mutex& notesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& pendingNotes()
{
    static std::vector<std::string> notes;
    return notes;
}
} // namespace

void add(const std::string& note)
{
    const std::lock_guard<std::mutex> lock(notesMutex());
    pendingNotes().push_back(note);
}

std::size_t mark()
{
    const std::lock_guard<std::mutex> lock(notesMutex());
    return pendingNotes().size();
}

std::string takeSince(std::size_t mark)
{
    std::vector<std::string> notes;
    {
        const std::lock_guard<std::mutex> lock(notesMutex());
        std::vector<std::string>& pending = pendingNotes();
        // With three notes and a mark of 1, the last two are taken and the first stays; a mark at
        // or beyond the end takes nothing.
        if (mark < pending.size())
        {
            notes.assign(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
            pending.resize(mark);
        }
    }
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : "\n\n") + note;
    return text;
}

void dropSince(std::size_t mark) { takeSince(mark); }

std::string take() { return takeSince(0); }
} // namespace LoadNotes
