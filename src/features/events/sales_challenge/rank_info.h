#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/event_types.h"

namespace Statics {
struct SalesChallengeGhostData;
}

// One place in the ranking.
class SalesChallengeRankInfo {
public:
    virtual ~SalesChallengeRankInfo() = default;

    int Rank() const { return _rank; }
    void SetRank(int rank) { _rank = rank; }
    int Score() const { return _score; }
    int PlayTime() const { return _playTime; }
    DateTime LastUpdatedDate() const { return _lastUpdatedDate; }

protected:
    int _rank = 0, _score = 0;
    // Seconds of the challenge that the score stands for.
    int _playTime = 0;
    DateTime _lastUpdatedDate = DateTime::MaxValue();
};

// The player's place. The previous score is the one of the last time the screen was closed, from which a climb plays.
class SalesChallengeRankInfoMy : public SalesChallengeRankInfo {
public:
    SalesChallengeRankInfoMy(int score, int prevScore, int playTime, DateTime lastUpdated);

    int PrevScore() const { return _prevScore; }
    // False, changing nothing, for a change that would take the score below 0.
    bool ChangeScore(int amount, const Callback<int>& onChange);
    void SetScore(int amount, const Callback<int>& onChange);
    void SetPrevScore() { _prevScore = _score; }
    // Counts the time since the last update as play.
    void CalculatePlayTime();

private:
    int _prevScore = 0;
};

// A generated rival. Its score is replayed from its seed whenever it is needed, so only the seed and the row are kept.
class SalesChallengeRankInfoGhost : public SalesChallengeRankInfo {
public:
    SalesChallengeRankInfoGhost(int group, int index, int thumbnailIndex, int seed);

    int Group() const { return _group; }
    int Index() const { return _index; }
    int ThumbnailIndex() const { return _thumbnailIndex; }
    int Seed() const { return _seed; }
    // The row's bounds, weaker for each further group.
    int MinValue() const;
    int MaxValue() const;

    void CalculateScoreAndTime(int playerPlayTime);

private:
    int CalculateScore(int value) const;

    const Statics::SalesChallengeGhostData* _data;
    int _group, _index, _thumbnailIndex, _seed;
};

class SalesChallengeManager;

// The player and the rivals: the score that work earns, the gauge rewards, the sorting into ranks and the two files.
class SalesChallengeRankInfoController {
public:
    static constexpr const char* MY_FILE = "SalesChallengeManager_rim";
    static constexpr const char* TOTAL_FILE = "SalesChallengeManager_rit";

    // With whether the player's rank did not get worse.
    Event<bool> OnTotalUpdated;
    Event<int> OnScoreChanged, OnRankChanged;

    Ref<SalesChallengeManager> Manager() const;
    SalesChallengeRankInfoMy* My() const { return _my.get(); }
    const std::vector<SalesChallengeRankInfo*>& Totals() const { return _totals; }
    int TotalCnt() const { return static_cast<int>(_totals.size()); }
    int Score() const { return _my ? _my->Score() : 0; }
    int PrevScore() const { return _my ? _my->PrevScore() : 0; }
    int Rank() const { return _my ? _my->Rank() : 0; }

    static float MY_SAVE_INTERVAL();
    static float GHOST_UPDATE_INTERVAL();
    static float OFF_TIME_RATE();

    // Work done in the restaurant, with where its icons fly from.
    void ChangeScore(ESalesChallengeScoreGetType type, int cnt, const Ref<Transform>& trEffect, bool isUI);
    void ChangeScore(int score);
    void GetGaugeReward();
    void SetPrevScore();
    // Whether the score has climbed past rivals since the previous score. Leaves the list in the previous order.
    bool CheckRankIncrease();

    void Generate(int count);
    void LoadFile();
    void SaveFile() const;
    void SaveMyFile() const;
    void SaveTotalFile() const;

    void CalculateGhostScores();
    void SortTotalRanks(int score);
    void SortTotalRanksForMyScore() { SortTotalRanks(Score()); }
    void SortTotalRanksForMyPrevScore() { SortTotalRanks(PrevScore()); }
    void ProcessTotalRanks();

    void StartMySave();
    void StopMySave();
    void StartGhostUpdate();
    void StopGhostUpdate();

private:
    static constexpr int MAX_EFFECT_ICONS = 15;

    void LoadMyFile();
    void LoadTotalFile();
    Routine CoMySave();
    Routine CoUpdateGhost();
    void PlayEffect(int points, const Ref<Transform>& trEffect, bool isUI) const;

    std::unique_ptr<SalesChallengeRankInfoMy> _my;
    std::vector<std::unique_ptr<SalesChallengeRankInfoGhost>> _ghosts;
    std::vector<SalesChallengeRankInfo*> _totals;
    RoutineHandle _coMySave, _coUpdateGhost;
};
