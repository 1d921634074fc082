// The segments in a tree of clusters by position and the coupling matrix cut
// into blocks between clusters, the frame of a hierarchical matrix
// (Hackbusch, Hierarchical Matrices, 2015, ch. 5-6; Bebendorf, Hierarchical
// Matrices, 2008, ch. 1).
//
// Each cluster is a run of the segments in the tree's order, the box around
// their ends, and either two halves, split across the middle of the box's
// longest side by the segments' middles, or none when it holds at most
// kLeafSegments. A block of rows t and columns s is far (admissible) when
//   min(diameter t, diameter s) <= kAdmissibility x distance(t, s),
// the boxes' diameters and the distance between them; the coupling of far
// clusters is smooth and of low rank. A block neither far nor between two
// leaves is split into the pairs of its clusters' halves (only the larger
// cluster's when the other is a leaf). The matrix being symmetric, the blocks
// cover the upper triangle only: each block's rows lie before or at its
// columns, and a block on the diagonal stands for itself alone.
#pragma once
#include <vector>

#include "Segments.h"
#include "Vector3.h"

constexpr int kLeafSegments = 48;
constexpr double kAdmissibility = 1.5;

struct SegmentCluster {
  int begin, end;     // positions in the tree's order
  int halves[2];      // clusters, -1 for a leaf
  Vector3 low, high;  // the box around the segments' ends, in metres
};

struct ClusterTree {
  std::vector<int> segmentAt;            // [position] the segment there
  std::vector<SegmentCluster> clusters;  // the whole first, each before its halves
};

ClusterTree ClusterSegments(const std::vector<Segment>& segments);

struct CouplingBlock {
  int rows, columns;  // clusters
  bool far;
};

// The blocks, in the order of a walk of the pairs from the whole.
std::vector<CouplingBlock> PartitionCoupling(const ClusterTree& tree);
