#!/usr/bin/python3
"""Golden XML object files of the PV equipment, needs and economics kinds.

Written from the persisted forms of the classes (element names, order, class
versions), not from the program's writer: each kind's items are listed below
in the order its serialization must produce them. The boost.serialization XML
envelope (prologue, root element, class attributes on the first object of each
class, collections as count / item_version / item) is reproduced here. Numbers
are written in plain decimal; the tests compare numbers by value.

Run from this folder: /usr/bin/python3 make_golden_xml.py
"""

HEADER = ('<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>\n'
          '<!DOCTYPE boost_serialization>\n'
          '<boost_serialization signature="serialization::archive" version="18">\n')
FOOTER = '</boost_serialization>\n\n'


def esc(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


class Writer:
    def __init__(self):
        self.lines = []
        self.class_ids = {}

    def attrs(self, cls, version):
        """Class attributes on the first object of a class, nothing later."""
        if cls in self.class_ids:
            return ''
        self.class_ids[cls] = len(self.class_ids)
        return ' class_id="%d" tracking_level="0" version="%d"' % (self.class_ids[cls], version)

    def line(self, depth, text):
        self.lines.append('\t' * depth + text)

    def value(self, depth, name, text):
        self.line(depth, '<%s>%s</%s>' % (name, esc(str(text)), name))

    def open(self, depth, name, cls=None, version=0):
        self.line(depth, '<%s%s>' % (name, self.attrs(cls, version) if cls else ''))

    def close(self, depth, name):
        self.line(depth, '</%s>' % name)

    def plain_vector(self, depth, name, values, cls=None):
        """A std::vector of numbers: no class information when cls is None."""
        if cls:
            # Only registered so that later class ids follow the library's numbering.
            self.class_ids.setdefault(cls, len(self.class_ids))
        self.open(depth, name)
        self.value(depth + 1, 'count', len(values))
        self.value(depth + 1, 'item_version', 0)
        for v in values:
            self.value(depth + 1, 'item', v)
        self.close(depth, name)

    def text(self):
        return HEADER + '\n'.join(self.lines) + '\n' + FOOTER


def catalogue_base(w, depth, kind, name, type_id, manufacturer_id):
    w.open(depth, 'C_GenericDatabaseObject' + kind, 'C_GenericDatabaseObject<%s>' % kind, 0)
    w.value(depth + 1, 'm_Name', name)
    w.value(depth + 1, 'm_TypeId', type_id)
    w.value(depth + 1, 'm_ManufacturerId', manufacturer_id)
    w.close(depth, 'C_GenericDatabaseObject' + kind)


# The physical-element part shared by the equipment samples.
PHYSICAL = [('m_Reference', 'REF-250 <A&B>'), ('m_Comment', 'Sample comment'),
            ('m_WebSite', 'http://example.org/p?a=1&b=2'), ('m_Width', '1.559'), ('m_Height', '1.046'),
            ('m_Thickness', '0.046'), ('m_Surface', '1.63'), ('m_Volume', '0.075'), ('m_LifeTime', '25'),
            ('m_Mass', '18.6'), ('m_UnitCost', '180.5'), ('m_InstallationCost', '30'), ('m_LifeTime', '25')]

EQUIPMENT = {
    'C_PVModule': (1, 'Module 250', 1, 2, [
        ('m_P_STC', '250'), ('m_V_oc', '37.6'), ('m_I_sc', '8.81'), ('m_V_pmax', '30.1'), ('m_I_pmax', '8.31'),
        ('m_T_uc', '45'), ('m_P_noct', '182'), ('m_I_P_noct', '6.72'), ('m_CurrentCoefficient', '0.05'),
        ('m_CellsCount', '60'), ('m_CellSurface', '0.0243'), ('m_TemperatureCoefficient', '-0.45'),
        ('m_ConstructorPerformanceGuarantee', '0.8'), ('m_ConstructorPerformanceGuaranteeTime', '25'),
        ('m_SurfacicInstallationCost', '20')]),
    'C_Inverter': (1, 'Inverter 3000', 3, 1, [
        ('m_NominalPower', '3000'), ('m_MaximalPower', '3300'), ('m_MinimumInputVoltage', '150'),
        ('m_MaximumInputVoltage', '450'), ('m_NominalInputVoltage', '300'), ('m_MaximumInputCurrent', '12'),
        ('m_NumberOfEntryConnectors', '2'), ('m_MaximumEfficiency', '95.5'), ('m_EuropeanEfficiency', '94.6'),
        ('m_HaveTensionConverter', 'oui'), ('m_ProtectionType', 'IP65')]),
    'C_Regulator': (1, 'Regulator 30A', 0, 4, [('m_NominalCurrent', '30'), ('m_NominalVoltage', '24')]),
    'C_Battery': (1, 'Battery 2V', 2, 0, [
        ('m_TensionPerElement', '2'), ('m_CapacityPerElement', '250'), ('m_FaradicEfficiency', '0.8'),
        ('m_UnloadDeepness', '0.7'), ('m_VolumicInstallationCost', '15000'), ('m_NumberOfCycles', '1200'),
        ('m_MonthlySelfLosses', '0.03')]),
    'C_HVConverter': (0, 'Transformer 100 kVA', 1, 1, [
        ('m_NominalPower', '100000'), ('m_PrimaryVoltage', '400'), ('m_SecondaryVoltage', '20000'),
        ('m_MaxPrimaryVoltageVariation', '0.05'), ('m_Efficiency', '98.5'), ('m_OpenLoopLosses', '250'),
        ('m_CloseLoopLosses', '1500'), ('m_Impedance', '0.06')]),
}


def equipment(kind):
    version, name, type_id, manufacturer_id, members = EQUIPMENT[kind]
    w = Writer()
    w.open(0, 'object', kind, version)
    w.open(1, 'C_PhysicalElement', 'C_PhysicalElement', 1)
    for member, value in PHYSICAL:
        w.value(2, member, value)
    w.close(1, 'C_PhysicalElement')
    catalogue_base(w, 1, kind, name, type_id, manufacturer_id)
    for member, value in members:
        w.value(1, member, value)
    w.close(0, 'object')
    return w.text()


def usage_profile(w, depth, element, name, type_id, week, hourly):
    w.open(depth, element, 'C_ElectricalDeviceUsageProfile', 1)
    catalogue_base(w, depth + 1, 'C_ElectricalDeviceUsageProfile', name, type_id, 0)
    w.value(depth + 1, 'm_Comment', '')
    w.plain_vector(depth + 1, 'm_WeekProfile', week, 'std::vector<unsigned int>')
    w.open(depth + 1, 'm_HourlyMaxPowerUsage', 'std::vector<std::vector<double>>', 0)
    w.value(depth + 2, 'count', len(hourly))
    w.value(depth + 2, 'item_version', 0)
    for row in hourly:
        w.plain_vector(depth + 2, 'item', row, 'std::vector<double>')
    w.close(depth + 1, 'm_HourlyMaxPowerUsage')
    w.close(depth, element)


def pump_hourly():
    rows = [['0'] * 24 for _ in range(12)]
    rows[0][6] = '50'
    rows[0][7] = '100'
    rows[11][23] = '12.5'
    return rows


PUMP_WEEK = ['1', '1', '0', '0', '0', '0', '0', '0', '0', '0', '2', '2']


def device(w, depth, element, first):
    """The pump (first entry) or the second device of the scenario sample."""
    w.open(depth, element, 'C_ElectricalDevice', 1)
    if first:
        catalogue_base(w, depth + 1, 'C_ElectricalDevice', 'Pump', 2, 0)
        w.value(depth + 1, 'm_Comment', '')
        w.value(depth + 1, 'm_MaxPower', '100')
        usage_profile(w, depth + 1, 'm_UsageProfile', 'Day', 1, PUMP_WEEK, pump_hourly())
    else:
        catalogue_base(w, depth + 1, 'C_ElectricalDevice', 'New Device', 0, 0)
        w.value(depth + 1, 'm_Comment', 'lamp')
        w.value(depth + 1, 'm_MaxPower', '60')
        rows = [['0'] * 24 for _ in range(12)]
        rows[5] = ['25'] * 24
        usage_profile(w, depth + 1, 'm_UsageProfile', '', 0, ['0'] * 12, rows)
    w.close(depth, element)


def device_file():
    w = Writer()
    device(w, 0, 'object', True)
    return w.text()


def scenario_file():
    w = Writer()
    w.open(0, 'object', 'C_PowerNeedsScenario', 1)
    catalogue_base(w, 1, 'C_PowerNeedsScenario', 'House', 0, 0)
    w.value(1, 'm_Comment', 'two devices')
    w.open(1, 'm_DevicesList', 'std::vector<std::pair<C_ElectricalDevice, unsigned int>>', 0)
    w.value(2, 'count', 2)
    w.value(2, 'item_version', 0)
    for first, count in ((True, 3), (False, 1)):
        w.open(2, 'item', 'std::pair<C_ElectricalDevice, unsigned int>', 0)
        device(w, 3, 'first', first)
        w.value(3, 'second', count)
        w.close(2, 'item')
    w.close(1, 'm_DevicesList')
    w.close(0, 'object')
    return w.text()


ECONOMICS_COMMON = [
    ('m_Comment', 'Tarif bleu'), ('m_TauxInflation', '0.02'), ('m_TauxActualisation', '0.06'),
    ('m_DureeAmortissment', '25'), ('m_CoefficientMCO', '1.5'), ('m_TauxInterets', '4.5'),
    ('m_DureeRemoursement', '12'), ('m_AideRegion', '200'), ('m_AideDepartement', '300'),
    ('m_AideADEME', '1000'), ('m_AideUE', '500'), ('m_TauxTVA', '19.6'), ('m_PrixVenteAC', '0.55'),
    ('m_PrixAchatAC', '0.12'), ('m_PrixVenteDC', '0.3'), ('m_PrixAchatDC', '0.2'), ('m_CablesCost', '450'),
    ('m_ElectricBoxCost', '150'), ('m_ElectricProtectionsCost', '750'), ('m_StructureCost', '600'),
    ('m_InstallationCost', '2250'), ('m_OtherCosts', '99'), ('m_MontantEmprunt', '5000'),
    ('m_CablesCostIsAuto', '0'), ('m_ElectricBoxCostIsAuto', '0'), ('m_ElectricProtectionsCostIsAuto', '0'),
    ('m_StructureCostIsAuto', '0'), ('m_InstallationCostIsAuto', '0')]

OFF_PEAK_HOURS = (22, 23, 0, 1, 2, 3, 4, 5)


def economics_file(version):
    w = Writer()
    w.open(0, 'object', 'C_EconomicParameters', version)
    catalogue_base(w, 1, 'C_EconomicParameters', 'Eco', 0, 1)
    for member, value in ECONOMICS_COMMON:
        w.value(1, member, value)
    if version >= 2:
        w.value(1, 'm_OverProductionSelling', '1')
        w.plain_vector(1, 'm_HourACPriceRate', ['1' if h in OFF_PEAK_HOURS else '0' for h in range(24)])
        w.value(1, 'm_PrixAchatACHC', '0.08')
    w.close(0, 'object')
    return w.text()


if __name__ == '__main__':
    files = {
        'module.golden.xml': equipment('C_PVModule'),
        'inverter.golden.xml': equipment('C_Inverter'),
        'regulator.golden.xml': equipment('C_Regulator'),
        'battery.golden.xml': equipment('C_Battery'),
        'hvconverter.golden.xml': equipment('C_HVConverter'),
        'device.golden.xml': device_file(),
        'scenario.golden.xml': scenario_file(),
        'economics.golden.xml': economics_file(2),
        'economics-v1.golden.xml': economics_file(1),
    }
    for name, text in files.items():
        with open(name, 'w', newline='\n') as f:
            f.write(text)
