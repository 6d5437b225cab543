#pragma once
// Sample objects of the golden files of tests/reference/pv (the same values as
// make_golden_xml.py), and the comparison of an XML object file with a golden file.

#include "model/pv/C_Battery.h"
#include "model/pv/C_EconomicParameters.h"
#include "model/pv/C_ElectricalDevice.h"
#include "model/pv/C_HVConverter.h"
#include "model/pv/C_Inverter.h"
#include "model/pv/C_PVModule.h"
#include "model/pv/C_PowerNeedsScenario.h"
#include "model/pv/C_Regulator.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace PvSamples
{
C_PVModule module();
C_Inverter inverter();
C_Regulator regulator();
C_Battery battery();
C_HVConverter hvConverter();
C_ElectricalDevice pump();
C_PowerNeedsScenario scenario();
C_EconomicParameters economics();

// Compares an XML archive with the golden file tests/reference/pv/<golden>:
// line by line, numbers by value, class ids ignored (they are the archive
// library's own numbering); reports every difference as a test failure.
void expectSameXml(const std::string& golden, const std::string& actualPath);

// Bytes of a portable binary archive, composed item by item.
class PortableBytes
{
public:
    // The archive header as the serialization library of Boost 1.74 gives it
    // (signature, library version 18, flags 0).
    PortableBytes& header();
    PortableBytes& bytes(std::initializer_list<int> values);
    // Portable integer: 00 for 0, otherwise the length (negative for a negative
    // value) then the magnitude bytes, least significant first.
    PortableBytes& integer(long long value);
    PortableBytes& string(const std::string& text);
    PortableBytes& real(double value);
    // Class preamble: tracking flag 0, then the class version.
    PortableBytes& preamble(int version);
    const std::vector<std::uint8_t>& data() const { return m_Data; }

private:
    std::vector<std::uint8_t> m_Data;
};

// The samples carry an id of their own in every item, and some of those ids
// are missing from the shipped type and manufacturer lists: a load refuses
// such an id. For the lifetime of the object the kinds' lists also hold them
// (the inverter's type 3, the manufacturers 4 of the regulator, 1 of the HV
// converter, the economics and the project, 2 of the site and 3 of the
// station), so that the layout tests read their files back.
class SampleIdsListed
{
public:
    SampleIdsListed();
    ~SampleIdsListed();
    SampleIdsListed(const SampleIdsListed&) = delete;
    SampleIdsListed& operator=(const SampleIdsListed&) = delete;

private:
    std::vector<std::function<void()>> m_Undo;
};

std::vector<std::uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
} // namespace PvSamples
