#pragma once

#include <string>

namespace platform {

// A sound from a bank. Headless, only its name and length matter.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds at pitch 1
};

}  // namespace platform
