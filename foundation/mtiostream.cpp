#include "foundation/mtiostream.h"

// <iostream> constructs the standard streams before the objects below.
#include <iostream>

namespace std
{
template class mtbasic_istream<char>;
template class mtbasic_ostream<char>;

mtbasic_istream<char> mtcin(cin.rdbuf());
mtbasic_ostream<char> mtcout(cout.rdbuf());
mtbasic_ostream<char> mtcerr(cerr.rdbuf());
mtbasic_ostream<char> mtclog(clog.rdbuf());

namespace
{
// As their standard counterparts: reading mtcin first flushes mtcout, and
// mtcerr flushes after every output operation.
const bool gs_ConsoleStreamsSetUp = [] {
    mtcin.tie(&mtcout);
    mtcerr.setf(ios_base::unitbuf);
    return true;
}();
} // namespace
} // namespace std
