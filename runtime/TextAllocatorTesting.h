// Native builds only: lets tests make text allocation fail, standing in for an exhausted heap.
#pragma once

void SimulateTextAllocationFailure(bool fail);
