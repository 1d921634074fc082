// The method of moments: the currents leaking from the segments that hold
// them all at one potential, the ground potential rise (GPR), while the
// given total flows into the soil. The coupling matrix is symmetric and
// positive definite (reciprocity; it is an energy), and scaled by its
// diagonal it is well conditioned: conjugate gradients with the diagonal as
// preconditioner reach a residual of 1e-12 of the right-hand side in 19
// iterations for the Annex H grid with rods and 29 for a 300 m grid of 8888
// segments, where Eigen's Cholesky factorisation (LLT) alone takes 9 to 28 s
// on a 2-core machine. The products run on all cores, each row summed in
// order on its own, so the result does not depend on the number of threads.
// The dense product streams the matrix from memory at 7-8 GB/s, and two
// threads gain little over one (0.78-0.90 times its time): the memory is
// the bound, which the compressed matrix (CompressedCoupling.h),
// a few per cent of the numbers, lifts.
#pragma once
#include <Eigen/Core>
#include <functional>
#include <vector>

#include "ElectricUnits.h"
#include "SegmentCoupling.h"

struct LeakageCurrents {
  std::vector<Amperes> currents;  // one per segment, adding up to the total
  Ohms resistance;                // GPR / total
  Volts gpr;
  int iterations;  // of conjugate gradients
  // false when the iteration limit came before the residual of 1e-12: the
  // currents are then not a solution and must not be reported as one.
  bool converged;
  // Of the groups after the first, each floating at the potential at which
  // its net current is zero.
  std::vector<Volts> floatingPotentials;
};

// The coupling matrix, filled on all cores, each entry on its own.
Eigen::MatrixXd CouplingMatrix(const SegmentCoupling& coupling);

// The currents from a coupling matrix, in at most mostIterations iterations.
LeakageCurrents SolveLeakageCurrents(const Eigen::MatrixXd& matrix, Amperes total,
                                     int mostIterations);

// Both of the above.
LeakageCurrents SolveLeakageCurrents(const SegmentCoupling& coupling, Amperes total,
                                     int mostIterations);

// The total as it follows from the resistance, which the solution finds
// first: where the grid shares a fault current with the paths it returns by,
// its share depends on its resistance, and one solution serves both.
using CurrentForResistance = std::function<Amperes(Ohms)>;

// Floating conductors in the method of moments: segments in groups, each
// group held at one potential, groupOf[i] segment i's group. Group 0 (the
// bonded conductors, whose potential is the GPR) carries the total into the
// soil; every other floats at the potential at which its net current is zero
// (an unbonded fence's posts). The system is solved by the conjugate
// gradients above once for each group, with 1 V on it and 0 V on the
// others, and the solutions combined by the small system of the groups' net
// currents. Iterations are the most any solve took; all groups 0 is the
// solve above.
LeakageCurrents SolveLeakageCurrents(const Eigen::MatrixXd& matrix, Amperes total,
                                     const std::vector<int>& groupOf, int mostIterations);
LeakageCurrents SolveLeakageCurrents(const Eigen::MatrixXd& matrix,
                                     const CurrentForResistance& totalFor,
                                     const std::vector<int>& groupOf, int mostIterations);

// The coupling matrix as the solver sees it: its product with a vector
// (product sized already) and its diagonal, the preconditioner.
struct CouplingProduct {
  std::function<void(const Eigen::VectorXd& x, Eigen::VectorXd& product)> multiply;
  Eigen::VectorXd diagonal;
};

// The grouped solve above on any form of the coupling matrix (the dense one,
// CompressedCoupling).
LeakageCurrents SolveLeakageCurrents(const CouplingProduct& matrix,
                                     const CurrentForResistance& totalFor,
                                     const std::vector<int>& groupOf, int mostIterations);

// The coupling matrix and the grouped solve.
LeakageCurrents SolveLeakageCurrents(const SegmentCoupling& coupling, Amperes total,
                                     const std::vector<int>& groupOf, int mostIterations);
