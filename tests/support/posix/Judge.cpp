/*
 * Runs a command-line tool as a child process with its output and errors sent to files in a
 * scratch folder, and returns its exit status with both texts.
 */
#include "support/posix/Judge.h"

#include "support/TestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dodezo::test {

Verdict Judge(const std::vector<std::string>& command)
{
    const ScratchFolder folder;
    const auto output = folder.Path() / "output";
    const auto errors = folder.Path() / "errors";

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, S_IRWXU);

    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // The null pointer ends the list; posix_spawnp gets no count.
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // Each test needs the one before it: the child is awaited only if it started, and the status
    // is read only once filled. A child killed by a signal counts as not run.
    const bool bRan = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0 &&
                      waitpid(child, &status, 0) == child && WIFEXITED(status);
    posix_spawn_file_actions_destroy(&files);

    if (!bRan) {
        ADD_FAILURE() << command[0] << " is missing, or crashed";
        return {};
    }
    return {WEXITSTATUS(status), ReadWholeFile(output), ReadWholeFile(errors)};
}

} // namespace dodezo::test
