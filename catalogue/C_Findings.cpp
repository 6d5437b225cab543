/*
 * Keeps a stack of scopes for each thread, linked through m_Previous, whose innermost one collects
 * what the loads find. The static methods act on that scope and do nothing when none is open. A
 * reader takes a mark before it reads an object, then passes it to setAsideSince or nameSince,
 * which treat the findings from that position on as the object's.
 */
#include "catalogue/C_Findings.h"

#include "catalogue/FindingTexts.h"

#include <algorithm>
#include <iterator>

namespace LoadedValues
{
namespace
{
thread_local C_Findings* g_CurrentFindings = nullptr;
} // namespace

C_Findings::C_Findings() : m_Previous(g_CurrentFindings) { g_CurrentFindings = this; }

// Scopes must end in the reverse order of their creation, or the thread would point to one that is
// gone.
C_Findings::~C_Findings() { g_CurrentFindings = m_Previous; }

C_Findings* C_Findings::current() { return g_CurrentFindings; }

std::size_t C_Findings::mark() { return g_CurrentFindings != nullptr ? g_CurrentFindings->m_Bounded.size() : 0; }

bool C_Findings::setAsideSince(std::size_t mark, const std::string& name)
{
    C_Findings* findings = g_CurrentFindings;
    if (findings == nullptr || findings->m_Bounded.size() <= mark)
        return false;
    const auto first = findings->m_Bounded.begin() + static_cast<std::ptrdiff_t>(mark);
    // With a mark of 2 and 5 findings, the last 3 move to the set-aside object and the first 2
    // stay.
    std::vector<C_Finding> objectFindings(std::make_move_iterator(first),
                                          std::make_move_iterator(findings->m_Bounded.end()));
    findings->m_SetAside.push_back(C_SetAside{name, std::move(objectFindings)});
    findings->m_Bounded.erase(first, findings->m_Bounded.end());
    return true;
}

void C_Findings::nameSince(std::size_t mark, const std::string& owner)
{
    C_Findings* findings = g_CurrentFindings;
    if (findings == nullptr || owner.empty())
        return;
    for (std::size_t i = mark; i < findings->m_Bounded.size(); ++i)
    {
        C_Finding& finding = findings->m_Bounded[i];
        // Owners are put in front, so inner objects are named first: "B", then "A", gives "A, B".
        finding.m_Owner = finding.m_Owner.empty() ? owner : owner + ", " + finding.m_Owner;
        if (!finding.m_Told.empty())
            finding.m_Told = owner + ", " + finding.m_Told;
    }
}

void C_Findings::written(const C_ValueField& field, double value, const std::string& text, bool inPercent)
{
    // Only the field's address is kept, so the field must outlive the scope.
    if (g_CurrentFindings != nullptr)
        g_CurrentFindings->m_Written.push_back(C_WrittenValue{&field, value, text, inPercent});
}

void C_Findings::remarked(const std::string& text)
{
    if (g_CurrentFindings != nullptr)
        g_CurrentFindings->m_Remarks.push_back(text);
}

void C_Findings::markWritten(std::vector<C_Finding>& findings) const
{
    for (C_Finding& finding : findings)
    {
        const auto written = std::find_if(m_Written.begin(), m_Written.end(), [&finding](const C_WrittenValue& value) {
            // Fields match by address and values exactly, so a NaN finds no text.
            return value.m_Field == finding.m_Field && value.m_Value == finding.m_Read;
        });
        if (written != m_Written.end() && finding.m_Told.empty())
        {
            finding.m_Written = written->m_Text;
            finding.m_WrittenInPercent = written->m_InPercent;
        }
    }
}

std::string C_Findings::refusals() const
{
    std::string text;
    for (const C_Finding& finding : m_Bounded)
        if (finding.m_Refuses)
            text += (text.empty() ? "" : "\n") + FindingTexts::describe(finding, false);
    return text;
}
} // namespace LoadedValues
