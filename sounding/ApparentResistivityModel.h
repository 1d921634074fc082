// What an inversion asks of a forward model: the apparent resistivities a
// layered earth gives at a sounding's readings, and their sensitivities.
#pragma once
#include <Eigen/Core>

#include "LayeredEarth.h"

class ApparentResistivityModel {
 public:
  virtual ~ApparentResistivityModel() = default;
  // One apparent resistivity (ohm-m) per reading.
  virtual Eigen::VectorXd Predict(const LayeredEarth& earth) const = 0;
  // The same, and in logJacobian d ln(rho_a) / d(ln rho_1 .. ln rho_n,
  // ln h_1 .. ln h_n-1): one row per reading, one column per parameter.
  virtual Eigen::VectorXd PredictWithJacobian(const LayeredEarth& earth,
                                              Eigen::MatrixXd& logJacobian) const = 0;
};
