/*
 * Reports a fatal error and ends the program. The message joins the type name, the operation, the
 * English text of a table entry and a detail, then goes to the installed handler or, without one,
 * to an FLTK dialog. The handler is shared by the whole program and can be replaced at run time.
 */
#include "geodesy/C_GeoErrorReporter.h"

#include "foundation/C_CaracterSetConversions.h"

#include <FL/fl_ask.H>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

// Callers pick entries by index, so the order must stay as it is. The French texts hold Latin-1
// bytes as hexadecimal escapes. A literal is split where the next letter is a hexadecimal digit,
// as in "cr\xE9" "ation", because the escape would otherwise swallow the a.
const GeoErrorEntry GeoErrorTable[17] = {
    {"Les seuls niveaux autoris\xE9s sont 0, 1, et 2", "Only DTED levels 0, 1, and 2 are allowed"},
    {"La latitude doit \xEAtre comprise entre -90 et 89", "Latitude must be in the range -90 to 89"},
    {"Probl\xE8me au moment de l'allocation m\xE9moire pour une maille", "Error during cell memory allocation"},
    {"Impossible de fermer le fichier ", "Impossible to close file "},
    {"Impossible d'ouvrir le fichier", "Impossible to open file"},
    {"Le type de fichier demand\xE9 n'est pas r\xE9" "f\xE9renc\xE9", "File type is not available"},
    {"M\xE9thode de calcul non impl\xE9ment\xE9" "e", "Computation mode not yet implemented"},
    {"Probl\xE8me de cr\xE9" "ation de r\xE9pertoire", "Error during directory creation"},
    {"Probl\xE8me de lecture de r\xE9pertoire lors de la cr\xE9" "ation de fichier .dg0",
     "Directory access error during .dg0 file creation"},
    {"Pour construire un point en mode NED, utiliser le constructeur sp\xE9" "cifique",
     "Use the specific constructor for NED mode"},
    {"Le mode utilis\xE9 est invalide", "Invalid mode"},
    {"On ne sais cr\xE9" "er des waypoints en mode MSL que dans WGS84", "MSL mode can be used only with WGS84 geodetic system"},
    {"Mode de calcul non impl\xE9ment\xE9", "Computation mode not yet implemented"},
    {"Ce constructeur n'est pas pr\xE9vu pour le cas s\xE9" "cant", "This constructor can not be used with secant case"},
    {"Ce constructeur est r\xE9serv\xE9 au cas s\xE9" "cant", "This constructor can only be used for secant case"},
    {"Cette m\xE9thode ne doit pas \xEAtre utilis\xE9" "e pour la projection UTM", "This method must not be used for UTM projection"},
    {"Calcul d'une transformation UTM inverse sur le mauvais fuseau", "Reverse UTM transformation on the wrong sector"},
};

namespace
{
C_GeoErrorReporter::Handler& currentHandler()
{
    static C_GeoErrorReporter::Handler handler;
    return handler;
}

std::string typeName(const std::type_info& type)
{
    int status = 0;
    // The demangled name is allocated with malloc, so it is released with free. It turns
    // N3Geo11C_EllipsoidE into Geo::C_Ellipsoid; on failure the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
}
} // namespace

std::string C_GeoErrorReporter::composeMessage(const std::type_info& type, const std::string& operation,
                                               const GeoErrorEntry& entry, const std::string& detail)
{
    return typeName(type) + "::" + operation + "::" + entry.second + " " + detail;
}

C_GeoErrorReporter::Handler C_GeoErrorReporter::setHandler(Handler handler)
{
    // Returned so that a caller can put it back later; installing an empty handler brings the
    // dialog back.
    Handler previous = currentHandler();
    currentHandler() = std::move(handler);
    return previous;
}

void C_GeoErrorReporter::report(const std::type_info& type, const std::string& operation, const GeoErrorEntry& entry,
                                const std::string& detail)
{
    const std::string message = composeMessage(type, operation, entry, detail);
    // The handler receives the message as composed, while the dialog text is converted from
    // Latin-1 first. Passing it through "%s" keeps percent signs in it from being read as formats.
    if (currentHandler())
        currentHandler()(message);
    else
        fl_choice("%s", "ok", nullptr, nullptr, C_CaracterSetConversions::Latin1ToLocal(message).c_str());
    // Reached when the handler returns too, so code after a report does not run unless the handler
    // throws. Static objects are destroyed, but locals of the calling functions are not.
    std::exit(1);
}
