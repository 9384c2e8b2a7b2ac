/*
 * Copies fourteen call-indexed tables between the legacy flags record and the two analysis
 * records, one function for each direction. Both run over indexes 1 to 10 with the same pairing,
 * so a change to one must be mirrored in the other. Neither touches Kind, PlayerNumber or Text182.
 */
#include "model/team_records.h"

#include "model/arith.h"

namespace zentor {

// Target tables are overwritten, not added to; widening Flags022 from Byte to Integer loses
// nothing.
void FlagsToAnalysis(const PlayerFlagsRecord& f, PlayerAnalysisARecord& a, PlayerAnalysisBRecord& b) {
  for (long i = 1; i <= 10; ++i) {
    a.PassAttemptsByCall[i] = f.Flags002[i];
    a.CompletionsByCall[i] = f.Flags022[i];
    a.PassYardsByCall[i] = f.Flags032[i];
    a.PassTouchdownsByCall[i] = f.Flags052[i];
    a.InterceptionsByCall[i] = f.Flags062[i];
    a.SacksByCall[i] = f.Flags072[i];
    b.TargetsByCall[i] = f.Flags082[i];
    b.ReceptionsByCall[i] = f.Flags092[i];
    b.ReceivingYardsByCall[i] = f.Flags102[i];
    b.ReceivingTouchdownsByCall[i] = f.Flags122[i];
    b.RushesByCall[i] = f.Flags132[i];
    b.RushYardsByCall[i] = f.Flags142[i];
    b.RushTouchdownsByCall[i] = f.Flags162[i];
    b.GainingRunsByCall[i] = f.Flags172[i];
  }
}

void AnalysisToFlags(const PlayerAnalysisARecord& a, const PlayerAnalysisBRecord& b, PlayerFlagsRecord& f) {
  for (long i = 1; i <= 10; ++i) {
    f.Flags002[i] = a.PassAttemptsByCall[i];
    // A plain conversion would wrap, turning 300 into 44; the other thirteen pairs have equal
    // widths.
    f.Flags022[i] = ClampByte(a.CompletionsByCall[i]);  // an Integer table kept in a Byte table
    f.Flags032[i] = a.PassYardsByCall[i];
    f.Flags052[i] = a.PassTouchdownsByCall[i];
    f.Flags062[i] = a.InterceptionsByCall[i];
    f.Flags072[i] = a.SacksByCall[i];
    f.Flags082[i] = b.TargetsByCall[i];
    f.Flags092[i] = b.ReceptionsByCall[i];
    f.Flags102[i] = b.ReceivingYardsByCall[i];
    f.Flags122[i] = b.ReceivingTouchdownsByCall[i];
    f.Flags132[i] = b.RushesByCall[i];
    f.Flags142[i] = b.RushYardsByCall[i];
    f.Flags162[i] = b.RushTouchdownsByCall[i];
    f.Flags172[i] = b.GainingRunsByCall[i];
  }
}

}  // namespace zentor
