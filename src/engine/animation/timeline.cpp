/*
 * Keeps shots and marks sorted by time and plays them back. Advance walks from mark to mark,
 * posing the parts at each one before it signals or pauses, and then moves to the frame's goal.
 * MoveTo rebuilds the pose from rest out of all the shots begun so far, so bindings must match the
 * shots by index.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>

Timeline& Timeline::Add(float start, Clip clip) {
    // Cue times are shares of the clip: a cue at 0.25 of a 2 s clip that starts at 1 s becomes a
    // mark at 1.5 s.
    for (const Clip::Cue& cue : clip.Cues()) Signal(start + cue.time * clip.Seconds(), cue.name);
    _seconds = std::max(_seconds, start + clip.Seconds());
    _shots.insert(std::ranges::upper_bound(_shots, start, {}, &Shot::start), {start, std::move(clip)});
    return *this;
}

Timeline& Timeline::Signal(float time, AnimId name) {
    _seconds = std::max(_seconds, time);
    // A pause comes after the signals of the same moment.
    const auto order = [](const Clip::Cue& mark) { return std::pair(mark.time, !mark.name); };
    const Clip::Cue mark{time, name};
    _marks.insert(std::ranges::upper_bound(_marks, order(mark), {}, order), mark);
    return *this;
}

Timeline& Timeline::PauseAt(float time) { return Signal(time, {}); }

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline) {
    Stop();
    _timeline = std::move(timeline);
    _bindings.clear();
}

void TimelinePlayer::Play() {
    if (!_timeline) return;
    _playing = true;
    // The bindings outlast pauses and stops, so parts are looked up once for each timeline set.
    if (!_bindings.empty()) return;
    for (const Timeline::Shot& shot : _timeline->_shots) _bindings.push_back(_rig.Bind(*gameObject, shot.clip));
}

void TimelinePlayer::Stop() {
    _playing = false;
    _position = 0;
    _nextMark = 0;
}

void TimelinePlayer::Advance(float seconds) {
    if (!_playing) return;
    const float goal = std::min(_position + seconds, _timeline->Seconds());
    while (_nextMark < _timeline->_marks.size() && _timeline->_marks[_nextMark].time <= goal) {
        const Clip::Cue mark = _timeline->_marks[_nextMark];
        // Counted before the mark acts, so going on after a pause does not meet the same mark
        // again. Any rest of the frame's time is dropped at a pause.
        const size_t passed = ++_nextMark;
        MoveTo(mark.time);
        if (mark.name)
            signalled.Raise(mark.name);
        else
            Pause();
        // A listener may have paused, restarted or replaced the timeline.
        if (!_playing || _nextMark != passed) return;
    }
    MoveTo(goal);
    if (goal < _timeline->Seconds()) return;
    // Rewinding first lets a listener of `ended` call Play or SetTimeline without having it undone
    // here.
    Stop();
    ended.Raise();
}

void TimelinePlayer::MoveTo(float position) {
    _position = position;
    _rig.BeginPose();
    for (size_t i = 0; i < _bindings.size(); ++i) {
        const auto& [start, clip] = _timeline->_shots[i];
        if (start > position) break;
        const float time = clip.Seconds() > 0 ? (position - start) / clip.Seconds() : 1;
        // At 2.25 lengths a looping clip is sampled at 0.25, while any other holds its end at 1.
        _rig.Add(clip, _bindings[i], clip.IsLooping() ? time - std::floor(time) : std::min(time, 1.0f));
    }
    _rig.WritePose(0);
}
