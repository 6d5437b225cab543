#pragma once
// A process-wide setting that a test changes for its own lifetime and puts
// back as it was afterwards.

namespace TestSupport
{
template <class Setting, const Setting& (*Get)(), void (*Set)(const Setting&)>
class ScopedSetting
{
public:
    explicit ScopedSetting(const Setting& setting) : m_Saved(Get()) { Set(setting); }
    ~ScopedSetting() { Set(m_Saved); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    Setting m_Saved;
};
} // namespace TestSupport
