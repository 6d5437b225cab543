/*
 * Looks up label texts in the current language and fills their patterns. Lookups go through of(),
 * which returns the key itself when there is no text; message, joined and detailed compare the
 * result with the key to notice this and then use a plain fallback. The texts are cached per
 * language folder in a map shared by the threads, while runInLanguage switches the localizer's
 * static language index until its action ends.
 */
#include "catalogue/LabelTexts.h"

#include "catalogue/ShownNumbers.h"
#include "catalogue/TextPattern.h"
#include "foundation/I_StringsLocalizer.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace LabelTexts
{
const char* const RANGES_FILE = "ValueRanges.xml";

std::string of(const char* labelFile, const std::string& key)
{
    // Not cached: before the localizer is ready the key is only a stopgap, and a later call can
    // still find the text.
    if (labelFile == nullptr || !I_StringsLocalizer::isClassInitialized())
        return key;
    // A bundle may set aside many objects: each text is read once per
    // language, known by its folder (another language folder may name a
    // language alike).
    static std::mutex mutex;
    static std::map<std::string, std::string> texts;
    const std::string entry =
        I_StringsLocalizer::getPathToLanguageDir().generic_string() + '\n' + labelFile + '\n' + key;
    // Held while the label file is read too, so two threads never load the same text twice.
    const std::lock_guard<std::mutex> lock(mutex);
    const auto known = texts.find(entry);
    if (known != texts.end())
        return known->second;
    std::string text = key;
    try
    {
        text = I_StringsLocalizer(labelFile).getString(key);
    }
    catch (const std::exception&)
    {
        // A missing label file or key: the key itself.
    }
    // A failed lookup is stored too, as the key, so a missing text is not looked for again at each
    // call.
    texts.emplace(entry, text);
    return text;
}

std::string ranges(const std::string& key) { return of(RANGES_FILE, key); }

std::string rangesMessage(const std::string& key, const std::vector<std::string>& arguments)
{
    return message(RANGES_FILE, key, arguments);
}

std::string message(const char* labelFile, const std::string& key, const std::vector<std::string>& arguments)
{
    const std::string pattern = of(labelFile, key);
    if (pattern != key)
        return TextPattern::fill(pattern, arguments);
    // Without a pattern, the key "K" with "a" and "b" gives "K: a, b"; text equals key only before
    // the first argument is added.
    std::string text = key;
    for (const std::string& argument : arguments)
        text += (text == key ? ": " : ", ") + argument;
    return text;
}

std::string joined(const std::vector<std::string>& notes)
{
    const char* const key = "LABEL_NOTES_JOINED";
    std::string pattern = ranges(key);
    if (pattern == key)
        pattern = "%1%; %2%";
    std::string text;
    // The text so far is %1% each time: "a", then "a; b", then "a; b; c".
    for (const std::string& note : notes)
        text = text.empty() ? note : TextPattern::fill(pattern, {text, note});
    return text;
}

std::string inPercent(double fraction)
{
    return rangesMessage("LABEL_IN_PERCENT", {ShownNumbers::shown(fraction * 100.0)});
}

std::string detailed(const std::string& subject, const std::string& detail)
{
    const char* const key = "LABEL_SUBJECT_DETAIL";
    std::string pattern = ranges(key);
    if (pattern == key)
        pattern = "%1% : %2%";
    return TextPattern::fill(pattern, {subject, detail});
}

std::string monthName(std::size_t month)
{
    static const char* const MONTHS[12] = {"LABEL_JANUARY2", "LABEL_FEBRUARY2", "LABEL_MARCH2",    "LABEL_APRIL2",
                                           "LABEL_MAY2",     "LABEL_JUNE2",     "LABEL_JULY2",     "LABEL_AUGUST2",
                                           "LABEL_SEPTEMBER2", "LABEL_OCTOBER2", "LABEL_NOVEMBER2", "LABEL_DECEMBER2"};
    // The remainder keeps the index inside the table: 12 gives January again.
    return of("MonthsNames.xml", MONTHS[month % 12]);
}

void runInLanguage(const std::string& language, const std::function<void()>& action)
{
    const std::vector<std::string>& languages = I_StringsLocalizer::getLanguageList();
    const auto found = std::find(languages.begin(), languages.end(), language);
    if (!I_StringsLocalizer::isClassInitialized() || found == languages.end())
    {
        action();
        return;
    }
    // Only the texts looked up while action runs are of that language: no
    // screen is reloaded, and the current language comes back however
    // action ends.
    struct C_Restore
    {
        unsigned int m_Index;
        ~C_Restore() { I_StringsLocalizer::ms_CurrentLanguageIndex = m_Index; }
    } restore{I_StringsLocalizer::ms_CurrentLanguageIndex};
    // Set only after restore holds the old index; the other way round, the new language would
    // stay.
    I_StringsLocalizer::ms_CurrentLanguageIndex = static_cast<unsigned int>(found - languages.begin());
    action();
}

std::string inLanguage(const std::string& language, const std::function<std::string()>& compose)
{
    std::string text;
    runInLanguage(language, [&text, &compose] { text = compose(); });
    return text;
}
} // namespace LabelTexts
