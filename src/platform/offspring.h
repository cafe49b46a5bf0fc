// The programs that we start, and all that they start in turn.
#pragma once

#include <set>

namespace kvo {

// While it lives, a process whose parent ends becomes our child, so none can slip away. A process
// group would not hold one that leaves it, and would cost the program its terminal.
class Offspring {
public:
    Offspring();
    Offspring(const Offspring&) = delete;
    Offspring& operator=(const Offspring&) = delete;
    ~Offspring();

    // Returns when they are gone. The children that we had before are left alone.
    void Kill();

private:
    std::set<int> spared_;
};

}  // namespace kvo
