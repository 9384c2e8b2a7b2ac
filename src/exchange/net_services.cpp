/*
 * Keeps the network implementation in use behind one pointer, which starts at a built-in object
 * that sends nothing, and decides whose turn it is to call a play. InstallNet swaps the pointer
 * without taking ownership, and Net returns its target. UpdateCallTurn takes phase and sides from
 * the shared LeagueState and writes its answer back there.
 */
#include "exchange/net_services.h"

#include <array>
#include <string_view>

#include "coach/play_call.h"
#include "model/league_state.h"

namespace zentor {
namespace {

HeadlessNet g_headless;
NetServices* g_installed = &g_headless;

constexpr std::array<std::string_view, 8> kOffenceCalls = {
    "FIELDGOAL",  "OFFENSE", "EXTRAPOINTOFFENSE", OffenseCalledPhase, TryOffenseCalledPhase,
    "KICKRETURN", "PUNT",    "EXTRAPOINT"};
constexpr std::array<std::string_view, 5> kDefenceCalls = {"FIELDGOALRETURN", "DEFENSE", "EXTRAPOINTDEFENSE",
                                                           "PUNTRETURN", "KICKOFF"};

template <std::size_t N>
bool OneOf(const std::string& phase, const std::array<std::string_view, N>& phases) {
  for (std::string_view p : phases)
    if (phase == p) return true;
  return false;
}

}  // namespace

NetServices& Net() {
  return *g_installed;
}

void InstallNet(NetServices* services) {
  g_installed = services ? services : &g_headless;
}

bool UpdateCallTurn() {
  LeagueState& s = State();
  NetState& net = s.net;
  net.NetLocalCalls = "Y";
  const std::string& phase = s.game.PlayPhase;
  Long calling = 0;
  if (OneOf(phase, kOffenceCalls)) {
    calling = s.game.OffenseTeam;
    net.NetTryOffenseSide = s.game.OffenseTeam;
  } else if (OneOf(phase, kDefenceCalls)) {
    calling = s.game.DefenseTeam;
  } else {
    return false;
  }
  // NetLocalSide is the client's side and NetRemoteSide the host's on both machines, so the host
  // compares with NetRemoteSide. With the host on side 2 and side 1 calling, the host gets "N".
  if (net.NetGameFlag == "Y" && net.NetRemoteSide != calling) net.NetLocalCalls = "N";
  if (net.InternetClient == "Y" && net.NetLocalSide != calling) net.NetLocalCalls = "N";
  return true;
}

void HeadlessNet::IntSetCallTurn() {
  UpdateCallTurn();
}

}  // namespace zentor
