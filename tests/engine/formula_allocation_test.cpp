// The formulas run hundreds of times a game: none may allocate. The test counts every
// allocation of the process while a formula runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "coach/play_call.h"
#include "engine/formula_fixture.h"
#include "engine/kick_formulas.h"
#include "engine/kick_results.h"
#include "engine/pass_result_formula.h"
#include "engine/pass_yardage_formula.h"
#include "engine/run_formula.h"

namespace {
thread_local bool g_counting = false;
thread_local long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
// The library's temporary buffers take the nothrow form and give back through the sized
// delete below: all forms must share one allocator, or a sanitizer build sees a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace zentor {
namespace {

using namespace testing_formulas;

template <class F>
long AllocationsOf(F&& formula) {
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 200; ++i) formula();
  g_counting = false;
  return g_allocations;
}

TEST(FormulaAllocations, NoFormulaAllocates) {
  SetUpEvenGame();  // shown, so the pass figures and the preview run too
  auto& st = State();
  auto snap = [&](const char* type, long kind) {
    st.game.BallSpot = 60;
    st.game.PlayKind = kind;
    st.call.OffensePlayType = type;
    st.call.PassModifier = kind == 2 ? CrossRoute : "";
    st.play.BallCarrier = kind == 2 ? 3 : 1;
    st.play.TouchdownFlag = st.play.SafetyFlag = "N";
    st.play.PassResult = "";
  };
  EXPECT_EQ(AllocationsOf([&] {
              snap("OFFTACKLE", 1);
              RunPlayFormula(4.2, 45);
              FumbleChance(4, 250, 20, 0, 0, 0);
            }),
            0);
  EXPECT_EQ(AllocationsOf([&] {
              snap("MEDIUM", 2);
              double A = 450, C = 270, I = 15, R = 40, K = 30;
              PassPlayFormula(A, C, I, R, K, st.call.OffensePlayType);
              PassYardageFormula(11.8, 60);
            }),
            0);
  EXPECT_EQ(AllocationsOf([&] {
              snap(KickoffChoice1Code, 5);
              KickoffDistance(62);
              st.game.BallSpot = 95;
              KickReturnYards(22, 40, 1, 90);
              snap("PUNTDEEP", 3);
              double punt = 42, ret = 9, intercept = 10;
              st.play.PuntYardage = PuntDistance(punt);
              PuntReturnYards(ret, 30, 1, 70);
              SackYards(st.call.OffensePlayType);
              st.play.PassDefender = 8;
              InterceptionReturnYards(intercept);
              FieldGoalResult(0.8, 50);
              ExtraPointResult(0.95);
              st.play.FumbleResult = "D";
              st.play.FumbleRecoverer = 5;
              st.play.FumbleRecoverySide = 2;
              FumbleRecovery();
            }),
            0);
}

}  // namespace
}  // namespace zentor
