#pragma once
// The measured-value reads of the Sorn visualisation pages: the register of a quantity code
// and its float reads.
namespace qxm::sorn {

struct DeviceConfig;

// The register (counted from 1) of a quantity: group 1 100 + 2i, group 14 900 + 2i, group 50
// 210 + 2i; -1 for groups 8, 12, 22, 51 and 52 (no register of their own); 0 for any other.
int vvaluesGetModbusAddr(int code);
// n floats from the quantity's register on (at most 499), widened to double; -20 without a
// bus request for a code without a register.
int vvaluesReadFloatValue(DeviceConfig &r, int code, int n, double *values);
// As vvaluesReadFloatValue; the external meters (group 8) through the meter page's reader.
int vvaluesReadValues(DeviceConfig &r, int code, int n, double *values);
// One value of a quantity and, when asked, its unit code first.
int vvaluesReadSingleValue(DeviceConfig &r, int code, double *value, short *unitCode);
// The meter page's reader of the external meters: n meters from meter index on (at most 16, all
// within the 32), their counts and exponents read and turned into values; -20 for a range
// outside, else the first failing read's error.
int vmeterReadMeterExtValues(DeviceConfig &r, int index, int n, double *values);

} // namespace qxm::sorn
