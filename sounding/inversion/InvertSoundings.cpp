// Soundings inverted in parallel, handed on in table order.
#include "InvertSoundings.h"

#include "MapInOrder.h"

namespace {
constexpr std::size_t kWaitingPerThread = 4;
}  // namespace

std::vector<PreparedSounding> PrepareSoundings(const ReadingsTable& table,
                                               const std::vector<bool>& leftOut) {
  std::vector<PreparedSounding> soundings;
  for (const Sounding& sounding : table.soundings) {
    std::vector<size_t> kept;
    std::vector<LeftOutReading> setApart;
    for (size_t place = 0; place < sounding.readings.size(); ++place) {
      const size_t reading = sounding.readings[place];
      if (leftOut.empty() || !leftOut[reading]) {
        kept.push_back(reading);
      } else {
        setApart.push_back({place, table.LayoutOf(table.readings[reading]).electrodes,
                            table.readings[reading].apparentResistivity});
      }
    }
    std::vector<OhmMetres> observed;
    observed.reserve(kept.size());
    for (size_t reading : kept) observed.push_back(table.readings[reading].apparentResistivity);
    // The table keeps each layout once; so does the sounding, without a
    // copy per reading.
    DistinctLayouts layouts = FindDistinctLayouts(kept.size(), [&](size_t i) -> const Electrodes& {
      return table.LayoutOf(table.readings[kept[i]]).electrodes;
    });
    soundings.push_back(
        PrepareSounding(std::move(layouts), std::move(observed), std::move(setApart)));
  }
  return soundings;
}

void InvertSoundings(
    const std::vector<PreparedSounding>& soundings, const InversionOptions& options,
    const std::function<void(size_t sounding, InversionResult&& result)>& take,
    unsigned threads) {
  size_t read = 0, taken = 0;
  MapInOrder<size_t>(
      [&](size_t& sounding) {
        if (read == soundings.size()) return false;
        sounding = read++;
        return true;
      },
      [&](size_t& sounding) { return InvertSounding(soundings[sounding], options); },
      [&](InversionResult&& result) { take(taken++, std::move(result)); }, threads,
      kWaitingPerThread * WorkerThreads(threads));
}
