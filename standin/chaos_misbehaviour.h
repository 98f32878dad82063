// The misbehaviours of windows that a step of a soak arms
// (standin/misbehaviour.h): what, for which windows, and with what numbers.
#pragma once

namespace standin::chaos {

// Arms one misbehaviour, drawn, and notes its target to withdraw at the report.
void ArmMisbehaviour();

}  // namespace standin::chaos
