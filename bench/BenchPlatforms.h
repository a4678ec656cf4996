#pragma once
// The window benchmarks measure where users are, on X11, and offscreen
// beside it. A Qt application chooses its platform once, so the program
// runs itself again for each: first on X11 (xcb), under Xvfb started by
// xvfb-run where no display is set, then offscreen. Each run prints its own
// lines, its SUMMARY names ending in the platform's name.
//
//   int main(int argc, char** argv)
//   {
//       if (!bench::onPlatform())
//           return bench::eachPlatform(argc, argv);
//       QApplication app(argc, argv);   // on the platform chosen
//       ...
//       bench::summary("runner: longest GUI stall" + bench::platformSuffix(), ...);

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

// The platform this process measures on ("xcb" or "offscreen"); empty in
// the first process, which starts the others.
inline QByteArray platform()
{
    return qgetenv("LUMETRIX_BENCH_PLATFORM");
}

inline bool onPlatform()
{
    return !platform().isEmpty();
}

// " (X11)" or " (offscreen)", for names of figures.
inline std::string platformSuffix()
{
    return platform() == "xcb" ? " (X11)" : " (offscreen)";
}

inline const char* platformName()
{
    return platform() == "xcb" ? "X11 (xcb, Xvfb)" : "offscreen";
}

namespace detail {

inline int spawnAndWait(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "could not start %s\n", argv[0]);
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace detail

// Runs this program again with the same arguments on X11 and offscreen, one
// after the other; 0 when both runs succeeded.
inline int eachPlatform(int argc, char** argv)
{
    std::vector<std::string> self;
    for (int i = 0; i < argc; ++i)
        self.emplace_back(argv[i]);
    int failed = 0;

    setenv("LUMETRIX_BENCH_PLATFORM", "xcb", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::vector<std::string> x11 = self;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        x11.insert(x11.begin(), {"xvfb-run", "-a", "-s", "-screen 0 1600x1000x24"});
    if (detail::spawnAndWait(x11) != 0) {
        std::fprintf(stderr, "the run on X11 failed\n");
        failed = 1;
    }

    setenv("LUMETRIX_BENCH_PLATFORM", "offscreen", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (detail::spawnAndWait(self) != 0) {
        std::fprintf(stderr, "the offscreen run failed\n");
        failed = 1;
    }
    return failed;
}

} // namespace bench
