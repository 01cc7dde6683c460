#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/scene/Component.h"

namespace platform {

// Plays a video from the shipped files. Headless, its length comes from content, and it plays on
// real time: `finished` fires once the length has passed (or each pass, when it loops).
class VideoPlayer : public Component {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other);

    std::string url;  // a path among the shipped files
    double length = 0.0;
    bool isLooping = false;
    bool playOnCreate = false;

    void Play();
    void Pause() { _playing = false; }
    void Stop();
    bool isPlaying() const { return _playing; }
    double time() const { return _time; }

    Event<VideoPlayer*> finished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(double dt);

    bool _playing = false;
    double _time = 0.0;
    Subscription _step;

public:
    static void DescribeFields(Fields<VideoPlayer>& fields);
};

}  // namespace platform
