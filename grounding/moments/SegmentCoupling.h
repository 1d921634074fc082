// The potential a segment's leakage raises, per ampere, averaged over another
// segment or at a point on the surface: the point-source potential of the
// soil (PointImages, KernelTable) integrated along the segments.
//
// Far apart (centres farther than 8 times the longer segment), the segments
// act as points: the source, its mirror above the surface and its images in
// the interfaces next to it (InterfaceImages) in closed form, the rest of the
// image series or of the layered kernel from the design's kernel table.
// Nearer, the source, its mirror and its interface images are segments with
// their mean 1 / distance exact (InverseDistance) within 3 lengths, by 3 x 3
// Gauss-Legendre points beyond (an image farther than 8 lengths as a point),
// and the rest comes from the table averaged over both segments by 4 x 4
// Gauss-Legendre points at the middles' depths: the images near an
// interface lie as close as twice the distance to it, too close for the
// table's spacing, while what the table keeps lies at least a layer's
// thickness away. Where two layers' series is short
// (SeriesIsShort), a segment within its own length of the interface has
// every image of the series as a segment instead (an image that far away as
// a point), since the rest of the series lies too close for a value at the
// middle; seen from the surface, the reflections lie at least the
// interface's depth away, and only a segment longer than half that depth
// needs them. A point on the surface between 2 and 8 source lengths away
// takes the source, its mirror and its interface images by 3-point
// Gauss-Legendre along the segment.
#pragma once
#include <vector>

#include "ElectricUnits.h"
#include "KernelTable.h"
#include "LayeredEarth.h"
#include "PointImages.h"
#include "Segments.h"
#include "Vector3.h"

class SegmentCoupling {
 public:
  // reach: the farthest horizontal distance between a segment and a point
  // whose potential will be asked for.
  SegmentCoupling(const LayeredEarth& soil, const std::vector<Segment>& segments, Metres reach);

  int SegmentCount() const { return static_cast<int>(pieces_.size()); }

  // The mean potential over segment `field` per ampere leaking uniformly from
  // segment `source`, in ohms.
  Ohms Between(int field, int source) const;

  // The potential at a point on the surface per ampere leaking from `source`, in ohms.
  Ohms AtSurface(double x, double y, int source) const;

  // The potential at a point on the surface of currents leaking from every
  // segment: currents[j] AtSurface(x, y, j) added up in the segments' order,
  // with the far segments' terms inline.
  Volts AtSurface(double x, double y, const std::vector<Amperes>& currents) const;

  // The same over the segments listed in `which` only, in its order.
  Volts AtSurface(double x, double y, const std::vector<Amperes>& currents,
                  const std::vector<int>& which) const;

  // A segment's middle and length.
  Vector3 Middle(int segment) const { return pieces_[segment].centre; }
  Metres LengthOf(int segment) const { return pieces_[segment].length; }

 private:
  struct Piece {
    Vector3 from, to, centre;
    Metres length, radius;
    int layer, depth;      // depth: index into depths_
    bool besideInterface;  // for other segments
    bool seriesAtSurface;  // for points on the surface
  };

  // The sum of weight / distance over the source's interface images as points, in ohm-m/m.
  double InterfacesAsPoints(Vector3 field, int fieldLayer, const Piece& source) const;

  // currents[j] AtSurface(x, y, j), the far segments' terms inline.
  double CurrentTimesCoupling(double x, double y, Amperes current, int segment) const;

  // The sum of weight / distance with the source as a point, in ohm-m/m.
  double AsPoints(Vector3 field, int fieldLayer, int fieldDepth, const Piece& source) const;

  // The table's remainder averaged over field segment p1 -> p2 (a point where
  // they are one) and the source by 4 x 4 Gauss-Legendre points, in ohm-m/m.
  double MeanRemainder(Vector3 p1, Vector3 p2, int fieldDepth, const Piece& source) const;

  // The sum of weight x mean(1 / distance) over the source's nearest and
  // interface images and the table's remainder, or beside the interface over
  // the whole series, each image by exact(image from, image to) unless it
  // lies farther than `far` from the field segment p1 -> p2's middle.
  template <typename Exact>
  double OverImages(Vector3 p1, Vector3 p2, int fieldLayer, int fieldDepth, const Piece& source,
                    bool besideInterface, Metres far, Exact exact) const;

  std::vector<Metres> depths_;  // the surface first, then the segments' middles
  std::vector<Piece> pieces_;
  std::vector<OhmMetres> resistivity_;
  std::vector<std::vector<PointImage>> nearest_;  // [source layer]
  std::vector<std::vector<std::vector<PointImage>>>
      interfaces_;  // InterfaceImages, [source layer][field layer]
  std::vector<std::vector<std::vector<PointImage>>>
      series_;  // PointImages, [source layer][field layer], where the series is short
  KernelTable table_;
};
