#include "engine/solver/move_verdict.h"

namespace brantic::solver {

namespace {

bool playable_value(const ColumnValue& value) {
  return value.kind != ColumnKind::Full;
}

bool decided(const ColumnValue& value) {
  return value.kind == ColumnKind::Win || value.kind == ColumnKind::Draw ||
         value.kind == ColumnKind::Loss;
}

// Win above draw above loss.
int outcome_rank(ColumnKind kind) {
  return kind == ColumnKind::Win ? 2 : kind == ColumnKind::Draw ? 1 : 0;
}

// The best decided column nearest the centre among equals; -1 when none is decided.
int best_decided_column(const ColumnValues& values) {
  int best = -1;
  for (const int c : CENTRE_FIRST) {
    if (!decided(values[c])) continue;
    if (best < 0 || value_merit(values[c]) > value_merit(values[best])) best = c;
  }
  return best;
}

}  // namespace

int value_merit(const ColumnValue& value) {
  constexpr int FAR = 1000;
  switch (value.kind) {
    case ColumnKind::Win:
      return 2 * FAR - value.distance;
    case ColumnKind::Draw:
      return FAR;
    case ColumnKind::Loss:
      return value.distance;
    default:
      return -1;
  }
}

int best_column(const ColumnValues& values) {
  for (const ColumnValue& value : values) {
    if (!column_settled(value)) return -1;
  }
  return best_decided_column(values);
}

int best_known_column(const ColumnValues& values) {
  const int best = best_decided_column(values);
  if (best >= 0) return best;
  for (const int c : CENTRE_FIRST) {
    if (playable_value(values[c])) return c;
  }
  return -1;
}

MoveJudgement judge_move(const ColumnValues& values, int column) {
  const int best = best_decided_column(values);
  int playable = 0;
  int not_losing = 0;
  for (const ColumnValue& value : values) {
    if (!playable_value(value)) continue;
    ++playable;
    if (value.kind != ColumnKind::Loss) ++not_losing;
  }
  MoveJudgement judgement{Verdict::best, values[column], values[best], best, false, false};
  const ColumnValue& played = judgement.played;
  judgement.forced = playable == 1 || (not_losing == 1 && played.kind != ColumnKind::Loss);
  const int drop = outcome_rank(judgement.best.kind) - outcome_rank(played.kind);
  if (judgement.forced || value_merit(played) == value_merit(judgement.best))
    judgement.verdict = Verdict::best;
  else if (drop == 0)
    judgement.verdict = Verdict::inaccuracy;
  else if (drop == 1)
    judgement.verdict = Verdict::mistake;
  else
    judgement.verdict = Verdict::blunder;
  judgement.turning_point = drop > 0;
  return judgement;
}

const char* verdict_word(Verdict verdict) {
  switch (verdict) {
    case Verdict::best:
      return "best";
    case Verdict::inaccuracy:
      return "inaccuracy";
    case Verdict::mistake:
      return "mistake";
    case Verdict::blunder:
      return "blunder";
  }
  return "";
}

}  // namespace brantic::solver
