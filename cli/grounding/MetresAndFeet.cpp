#include "MetresAndFeet.h"

#include "ShortestNumber.h"

std::string MetresAndFeet(Metres metres) {
  return ForPeople(metres) + " m (" + ForPeople(FeetFromMetres(metres)) + " ft)";
}
