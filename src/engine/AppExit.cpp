#include "engine/AppExit.h"

#include "platform/files/QueuedFileWrites.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace AppExit {
namespace {

std::vector<std::function<void()>> &writeOuts()
{
    static std::vector<std::function<void()>> functions;
    return functions;
}

} // namespace

void addWriteOut(std::function<void()> writeOut)
{
    writeOuts().push_back(std::move(writeOut));
}

void closeApp()
{
    for (const auto &writeOut : writeOuts())
        writeOut();
    // The file writes under way, those of the write-outs too, reach the disk.
    waitForQueuedFileWrites(queuedFileWriteLimit);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace AppExit
