// The kicks at the goal posts: the field goal with its fakes, and the try after a touchdown
// (the kick or the two-point play), including college and high-school overtime.
#pragma once

namespace zentor {

// TryType after a two-point try.
inline constexpr char TwoPointGoodCode[] = "TWOGOOD";
inline constexpr char TwoPointFailedCode[] = "TWOFAIL";

// Resolves a field-goal attempt by OffenseTeam once the defence has answered (BlockCall). An
// attempt beyond the kicker's range is refused and the offence calls again; the fakes are run
// as scrimmage plays.
void RunFieldGoal();

// Resolves the try after OffenseTeam's touchdown (TryType "TRYONE" or "TRYTWO"; for a
// two-point try the offensive call has set PlayKind, BallCarrier, Passer and the play type) and
// books it onto the touchdown's scoring line. The scorer then kicks off.
void RunConversionTry();

}  // namespace zentor
