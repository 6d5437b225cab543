/*
 * Builds a one-tile Earth model as a Boost XML archive, typed out as text instead of saved from a
 * live object, and returns the path of the file for a test to load. The tile itself stays among
 * the reference files; the archive holds only its path.
 */
#pragma once
// An Earth model file naming one of the small synthetic terrain tiles of
// tests/reference/horizon (1 degree at 36", N44E005; "flat" or "ridge"),
// written into a test folder, for the terrain horizon tests.

#include "support/TestSupport.h"

#include <string>

namespace TerrainTest
{
inline std::string earthFile(TestSupport::TemporaryDirectory& folder, const std::string& terrain)
{
    // For "flat" this asks for "horizon/flat", and the archive then names N44E005.mntz in that
    // folder.
    const std::string tiles = TestSupport::referencePath("horizon/" + terrain);
    // The loader reads the elements in this order, so tags, class names and ids must match what
    // the Earth classes serialize. The count must equal the number of items, and class_id -1 marks
    // a null pointer: no geoid calculator.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
        "<!DOCTYPE boost_serialization>\n"
        "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
        "<Earth_Object class_id=\"0\" tracking_level=\"0\" version=\"0\">\n"
        "\t<m_pMNT class_id=\"1\" class_name=\"Geo::C_Basic_MNT_TileAssembly\" tracking_level=\"1\" version=\"0\" "
        "object_id=\"_0\">\n"
        "\t\t<I_MNT class_id=\"2\" tracking_level=\"0\" version=\"0\"></I_MNT>\n"
        "\t\t<m_Tiles class_id=\"3\" tracking_level=\"0\" version=\"0\">\n"
        "\t\t\t<count>1</count>\n"
        "\t\t\t<item_version>0</item_version>\n"
        "\t\t\t<item class_id=\"4\" class_name=\"Geo::C_MNTZ_Tile\" tracking_level=\"1\" version=\"0\" "
        "object_id=\"_1\">\n"
        "\t\t\t\t<C_Basic_MNT_Tile class_id=\"5\" tracking_level=\"0\" version=\"0\">\n"
        "\t\t\t\t\t<I_MNT_Tile class_id=\"6\" tracking_level=\"0\" version=\"0\"></I_MNT_Tile>\n"
        "\t\t\t\t\t<m_FileName>" + tiles + "/N44E005.mntz</m_FileName>\n"
        "\t\t\t\t</C_Basic_MNT_Tile>\n"
        "\t\t\t</item>\n"
        "\t\t</m_Tiles>\n"
        "\t</m_pMNT>\n"
        "\t<m_pGeoidCalculator class_id=\"-1\"></m_pGeoidCalculator>\n"
        "</Earth_Object>\n"
        "</boost_serialization>\n";
    // The terrain is part of the name, so "flat_earth.xml" and "ridge_earth.xml" can share one
    // folder.
    const std::string path = folder.file(terrain + "_earth.xml");
    TestSupport::writeFile(path, text);
    return path;
}
} // namespace TerrainTest
