// A stand-in forward model for tests: Wenner readings over one or two layers
// by the image series, exact and independent of the Hankel-transform model.
#pragma once
#include <cmath>
#include <vector>

#include "ApparentResistivityModel.h"
#include "Electrodes.h"

// rho_a = rho_1 [1 + 4 sum_{n>=1} k^n (1/sqrt(1 + u^2) - 1/sqrt(4 + u^2))],
// u = 2 n h / a, k = (rho_2 - rho_1) / (rho_2 + rho_1).
class TwoLayerWennerImages : public ApparentResistivityModel {
 public:
  explicit TwoLayerWennerImages(const std::vector<Electrodes>& layouts) {
    for (const Electrodes& e : layouts) spacing_.push_back(e.xM - e.xA);
  }

  Eigen::VectorXd Predict(const LayeredEarth& earth) const override {
    Eigen::MatrixXd unused;
    return PredictWithJacobian(earth, unused);
  }

  Eigen::VectorXd PredictWithJacobian(const LayeredEarth& earth, Eigen::MatrixXd& logJacobian) const override {
    const int rows = static_cast<int>(spacing_.size());
    const double rho1 = earth.resistivity[0];
    Eigen::VectorXd rhoA = Eigen::VectorXd::Constant(rows, rho1);
    logJacobian = Eigen::MatrixXd::Zero(rows, 2 * earth.resistivity.size() - 1);
    logJacobian.col(0).setOnes();
    if (earth.resistivity.size() == 1) return rhoA;
    const double rho2 = earth.resistivity[1];
    const double h = earth.thickness[0];
    const double k = (rho2 - rho1) / (rho2 + rho1);
    const double dkdLnRho2 = (1 - k * k) / 2;
    for (int i = 0; i < rows; ++i) {
      double sum = 0, dSumdK = 0, dSumdLnH = 0, kPower = 1;
      for (int n = 1; n <= 20000 && std::abs(kPower) > 1e-18; ++n) {
        const double previousPower = kPower;
        kPower *= k;
        const double u = 2 * n * h / spacing_[i];
        const double near = 1 / std::sqrt(1 + u * u), far = 1 / std::sqrt(4 + u * u);
        sum += kPower * (near - far);
        dSumdK += n * previousPower * (near - far);
        dSumdLnH += kPower * u * u * (far * far * far - near * near * near);
      }
      const double scale = 1 + 4 * sum;
      rhoA[i] = rho1 * scale;
      logJacobian(i, 0) = 1 - 4 * dSumdK * dkdLnRho2 / scale;
      logJacobian(i, 1) = 4 * dSumdK * dkdLnRho2 / scale;
      logJacobian(i, 2) = 4 * dSumdLnH / scale;
    }
    return rhoA;
  }

 private:
  std::vector<double> spacing_;  // a, metres
};
