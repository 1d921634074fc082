#include "SegmentClusters.h"

#include <algorithm>
#include <cmath>

namespace {

Vector3 MiddleOf(const Segment& s) { return 0.5 * (VectorOf(s.from) + VectorOf(s.to)); }

double Along(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void Enclose(Vector3 p, Vector3& low, Vector3& high) {
  low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
  high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
}

// Adds the cluster of positions begin .. end and, recursively, its halves;
// returns its index.
int AddCluster(const std::vector<Segment>& segments, int begin, int end, ClusterTree& tree) {
  std::vector<int>& at = tree.segmentAt;
  SegmentCluster cluster{
      begin, end, {-1, -1}, VectorOf(segments[at[begin]].from), VectorOf(segments[at[begin]].from)};
  for (int i = begin; i < end; ++i) {
    Enclose(VectorOf(segments[at[i]].from), cluster.low, cluster.high);
    Enclose(VectorOf(segments[at[i]].to), cluster.low, cluster.high);
  }
  const int index = static_cast<int>(tree.clusters.size());
  tree.clusters.push_back(cluster);
  if (end - begin <= kLeafSegments) return index;
  const Vector3 size = cluster.high - cluster.low;
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  // Halves of equal count by the middles along the longest side; ties by
  // index, so that the order is the same everywhere.
  const int half = begin + (end - begin) / 2;
  std::nth_element(at.begin() + begin, at.begin() + half, at.begin() + end, [&](int a, int b) {
    const double pa = Along(MiddleOf(segments[a]), axis), pb = Along(MiddleOf(segments[b]), axis);
    return pa < pb || (pa == pb && a < b);
  });
  const int first = AddCluster(segments, begin, half, tree);
  const int second = AddCluster(segments, half, end, tree);
  tree.clusters[index].halves[0] = first;
  tree.clusters[index].halves[1] = second;
  return index;
}

double Diameter(const SegmentCluster& c) { return Length(c.high - c.low); }

double Distance(const SegmentCluster& a, const SegmentCluster& b) {
  auto gap = [](double lowA, double highA, double lowB, double highB) {
    return std::max(0.0, std::max(lowA - highB, lowB - highA));
  };
  const Vector3 d{gap(a.low.x, a.high.x, b.low.x, b.high.x),
                  gap(a.low.y, a.high.y, b.low.y, b.high.y),
                  gap(a.low.z, a.high.z, b.low.z, b.high.z)};
  return Length(d);
}

bool IsLeaf(const SegmentCluster& c) { return c.halves[0] < 0; }

void Partition(const ClusterTree& tree, int rows, int columns, std::vector<CouplingBlock>& blocks) {
  const SegmentCluster& t = tree.clusters[rows];
  const SegmentCluster& s = tree.clusters[columns];
  if (rows != columns && std::min(Diameter(t), Diameter(s)) <= kAdmissibility * Distance(t, s))
    return blocks.push_back({rows, columns, true});
  if (IsLeaf(t) && IsLeaf(s)) return blocks.push_back({rows, columns, false});
  if (rows == columns) {
    Partition(tree, t.halves[0], t.halves[0], blocks);
    Partition(tree, t.halves[0], t.halves[1], blocks);
    Partition(tree, t.halves[1], t.halves[1], blocks);
    return;
  }
  const bool splitRows = !IsLeaf(t) && (IsLeaf(s) || t.end - t.begin >= s.end - s.begin);
  for (int i = 0; i < 2; ++i) {
    if (splitRows)
      Partition(tree, t.halves[i], columns, blocks);
    else
      Partition(tree, rows, s.halves[i], blocks);
  }
}

}  // namespace

ClusterTree ClusterSegments(const std::vector<Segment>& segments) {
  ClusterTree tree;
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) tree.segmentAt.push_back(i);
  AddCluster(segments, 0, static_cast<int>(segments.size()), tree);
  return tree;
}

std::vector<CouplingBlock> PartitionCoupling(const ClusterTree& tree) {
  std::vector<CouplingBlock> blocks;
  Partition(tree, 0, 0, blocks);
  return blocks;
}
