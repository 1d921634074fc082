// The table of electrode array names and the look-ups over it.
#include "ElectrodeArrayNames.h"

#include <cstring>

#include "TextCase.h"

const ElectrodeArrayName kElectrodeArrayNames[9] = {
    {"wenner", ElectrodeArray::kWennerAlpha},
    {"wenner-beta", ElectrodeArray::kWennerBeta},
    {"wenner-gamma", ElectrodeArray::kWennerGamma},
    {"schlumberger", ElectrodeArray::kSchlumberger},
    {"dipole-dipole", ElectrodeArray::kDipoleDipole},
    {"pole-dipole", ElectrodeArray::kPoleDipole},
    {"pole-pole", ElectrodeArray::kPolePole},
    {"wenner-schlumberger", ElectrodeArray::kWennerSchlumberger},
    {"general", ElectrodeArray::kGeneral},
};

bool FindElectrodeArray(std::string_view name, ElectrodeArray& array) {
  for (const ElectrodeArrayName& entry : kElectrodeArrayNames) {
    if (EqualIgnoringCase(name, entry.name)) {
      array = entry.array;
      return true;
    }
  }
  return false;
}

const char* NameOfElectrodeArray(ElectrodeArray array) {
  for (const ElectrodeArrayName& entry : kElectrodeArrayNames) {
    if (entry.array == array) return entry.name;
  }
  return "";
}
