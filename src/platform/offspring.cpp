/*
 * Reads the calling thread's child list from /proc and kills those that were not in it at
 * construction, round by round, as subreaping hands each orphaned generation up to this process.
 */
#include "platform/offspring.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/dos_error.h"
#include "platform/drives.h"
#include "platform/text_file.h"

namespace kvo {
namespace {

std::set<int> Children() {
    std::string list;
    Succeeds(
        [&] { list = TextReader(File::OpenOnHost("/proc/thread-self/children")).ReadLine().value_or(""); });
    std::set<int> children;
    for (const std::string& number : SplitNames(list, " ")) children.insert(std::stoi(number));
    return children;
}

}  // namespace

Offspring::Offspring() : spared_(Children()) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

Offspring::~Offspring() {
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// Each generation that goes leaves us the next.
void Offspring::Kill() {
    std::set<int> doomed = Children();
    std::erase_if(doomed, [&](int child) { return spared_.contains(child); });
    if (doomed.empty()) return;
    for (const int child : doomed) {
        if (kill(child, SIGKILL) == 0) {
            // Reaping takes the dead child off the list, or the next round would find it again.
            waitpid(child, nullptr, 0);
        } else {
            // A child that cannot be signalled is spared from here on, so the recursion still
            // ends.
            spared_.insert(child);
        }
    }
    Kill();
}

}  // namespace kvo
