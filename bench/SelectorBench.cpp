// Opening a PV module selector on a folder that holds a bundle of 1,000,
// 20,000 or 100,000 modules: the folder is read, duplicates are looked for,
// the list is sorted and the browser filled (budget: 20,000 as loading the
// bundle, < 1 s; goal: 100,000 <= 0.5 s, the cost growing linearly). The
// browser measures its lines with the X fonts: run it under a display
// (xvfb-run).

#include "BenchSupport.h"

#include "screens/generic/C_GenericObjectIhmBase.h"
#include "screens/generic/C_GenericSelectorIhmBase.h"

#include "catalogue/C_CommercialDatabaseBundle.h"
#include "catalogue/C_OrventaPreferences.h"
#include "model/pv/C_PVModule.h"

#include <benchmark/benchmark.h>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/filesystem.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/utility.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace
{
namespace fs = boost::filesystem;

// The smallest module editor a selector can host: the timing is the
// selector's, not the editor's.
class C_BenchModuleIhm : public C_GenericObjectIhmBase<C_PVModule, Widget<Fl_Group>>
{
public:
    C_BenchModuleIhm() { end(); }
    void updateWidgetsFromObject() override {}
    void updateObjectFromWidgets() override {}
    void lockEdition() {}
    void unlockEdition() {}
};

using C_BenchModuleSelectorIhm = C_GenericSelectorIhmBase<C_BenchModuleIhm, C_PVModule>;

// A user database with one bundle of modules, and a language folder that
// holds the module screens' label files (empty when not shipped yet).
class SelectorFolder
{
public:
    explicit SelectorFolder(int modules) : m_Root(fs::temp_directory_path() / fs::unique_path("orventa-bench-%%%%-%%%%"))
    {
        BenchSupport::prepareLanguage();
        const fs::path languages = m_Root / "Language";
        const fs::path shipped = I_StringsLocalizer::ms_PathToLanguageListFile;
        for (const auto& entry : fs::recursive_directory_iterator(shipped))
        {
            const fs::path target = languages / fs::relative(entry.path(), shipped);
            if (fs::is_directory(entry.path()))
                fs::create_directories(target);
            else
                fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
        m_PreviousLanguages = I_StringsLocalizer::ms_PathToLanguageListFile;
        I_StringsLocalizer::initialize(languages.string());
        for (const std::string& language : I_StringsLocalizer::getLanguageList())
            for (const char* file : {"ModulesIhm.xml", "ModulesSelectorIhm.xml"})
                if (!fs::exists(languages / language / file))
                {
                    std::ofstream out((languages / language / file).string());
                    boost::archive::xml_oarchive archive(out);
                    const std::map<std::string, std::string> none;
                    archive << boost::serialization::make_nvp("labels_list", none);
                }
        I_StringsLocalizer::setLanguage("English");

        C_CommercialDatabaseBundle<C_PVModule> bundle;
        bundle.m_Identifier = "benchmark";
        bundle.m_Objects.resize(modules);
        for (int i = 0; i < modules; ++i)
        {
            C_PVModule& module = bundle.m_Objects[i];
            // Not in name order (7919 is a prime that divides none of the counts).
            module.setName("Module " + std::to_string((static_cast<long long>(i) * 7919) % modules));
            module.setTypeId(static_cast<unsigned int>(i % 5));
            module.setP_STC(100.0 + i % 300);
        }
        fs::create_directories(m_Root / "Database" / "Modules");
        bundle.saveToFile((m_Root / "Database" / "Modules" / "benchmark.modules.bundle").string());
        m_PreviousDatabase = C_OrventaPreferences::getUserDataBasePath();
        C_OrventaPreferences::setUserDataBasePath((m_Root / "Database").string());
    }
    ~SelectorFolder()
    {
        C_OrventaPreferences::setUserDataBasePath(m_PreviousDatabase);
        I_StringsLocalizer::initialize(m_PreviousLanguages);
        boost::system::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }

private:
    fs::path m_Root;
    std::string m_PreviousDatabase;
    std::string m_PreviousLanguages;
};
} // namespace

static void BM_OpenModuleSelectorOnABundle(benchmark::State& state)
{
    const SelectorFolder folder(static_cast<int>(state.range(0)));
    int lines = 0;
    for (auto _ : state)
    {
        std::unique_ptr<C_BenchModuleSelectorIhm> selector(new C_BenchModuleSelectorIhm());
        lines = selector->m_ObjectsBrowser->size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_OpenModuleSelectorOnABundle)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(20000)->Arg(100000);
