/*
 * Starts the built program through a shell and judges it by its exit code, its output and the
 * files it leaves. Each test has a temporary folder that also serves as the program's data home,
 * so its data lands in "pictoduel" below it. The cases cover help and version, failed starts, an
 * end by signal and an installed copy. The fixture keeps the output of the last run for the checks
 * that follow it.
 */
#include "platform/files/DiskFileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

/// Runs the real program from a shell, in a folder of its own, where it is `$game`.
class ProgramTest : public testing::Test {
protected:
    // The change of folder comes first, so that $PWD, the relative paths in the commands and the
    // output file all refer to the temporary folder. The commands run in a subshell, which sends
    // the output and errors of all of them to one file. The result is the exit code of the last
    // command.
    int Run(const std::string& commands) {
        const std::string script =
            fmt::format("cd '{}'; game='{}'; export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$PWD\n"
                        "({}) >output 2>&1",
                        m_folder.Path().string(), (Platform::ProgramFolder() / "pictoduel").string(), commands);
        const int status = std::system(script.c_str());
        m_output = Platform::DiskFileSystem().Read(m_folder.Path() / "output").value();
        return WEXITSTATUS(status);
    }

    Testing::TemporaryFolder m_folder;
    std::string m_output;
};

TEST_F(ProgramTest, PrintsItsHelpAndVersion) {
    EXPECT_EQ(Run(R"("$game" --help && "$game" --version)"), 0);
    EXPECT_THAT(m_output, testing::AllOf(HasSubstr("--data-dir DIR"), HasSubstr("Pictoduel 1.")));
}

TEST_F(ProgramTest, SaysInOneLineWhyItCannotStart) {
    // Held until the test ends, so that the case using "--data-dir taken" finds the folder locked.
    const Platform::DataFolderLock otherInstance(m_folder.Path() / "taken");
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("$game" --nonsense)", "--nonsense"},
        {R"("$game" --config)", "--config"},
        {R"("$game" --config absent.yaml)", "absent.yaml"},
        {R"(echo 'a: [' >bad.yaml; "$game" --config bad.yaml)", "bad.yaml:"},
        {R"(: >empty.yaml; echo 'colour: 1' >odd.yaml; "$game" --config empty.yaml --config odd.yaml)", "odd.yaml:1"},
        {R"(: >file; "$game" --data-dir file/data)", "cannot use the data folder"},
        {R"("$game" --data-dir taken)", "already running"},
        {R"(cp "$game" copy; ./copy)", "the assets are"},
        {R"(MESA_GLES_VERSION_OVERRIDE=3.0 "$game")", "OpenGL ES 3.1"},
        {R"(env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$PWD" "$game")", "display"},
    };
    for (const auto& [commands, complaint] : cases) {
        SCOPED_TRACE(commands);
        EXPECT_EQ(Run(commands), 1);
        EXPECT_THAT(m_output, testing::AllOf(testing::StartsWith("pictoduel: "), HasSubstr(complaint)));
        // Exactly one newline means one line of complaint, with no usage text or further errors
        // after it.
        EXPECT_EQ(std::ranges::count(m_output, '\n'), 1) << m_output;
    }
}

TEST_F(ProgramTest, ASignalEndsItInGoodOrderAlsoWithoutASoundDevice) {
    // The lock file tells that the program has started. The kill -0 test ends the wait if the
    // program died early, which would otherwise loop forever. The wait then passes on the
    // program's own exit code: 0 needs an orderly end, as a process ended by the signal itself
    // would give 143.
    EXPECT_EQ(Run(R"(ALSOFT_DRIVERS=none "$game" & until [ -e pictoduel/lock ] || ! kill -0 $!; do sleep 0.05; done
                     kill $!; wait $!)"),
              0)
        << m_output;
    EXPECT_THAT(m_output, HasSubstr("no sound device"));
    // The preferences file on disk shows that the program still saved its state on the way out.
    EXPECT_TRUE(exists(m_folder.Path() / "pictoduel/preferences"));
}

TEST_F(ProgramTest, AnInstalledCopyRunsOnItsOwnFiles) {
    // Installs from the build folder into the temporary one and points $game at the installed
    // program, so the commands that follow run that copy.
    const std::string install =
        fmt::format("cmake --install '{}' --prefix \"$PWD/usr\" >/dev/null; game=usr/bin/pictoduel",
                    Platform::ProgramFolder().string());
    EXPECT_EQ(Run(install + R"(; "$game" & until [ -e pictoduel/lock ] || ! kill -0 $!; do sleep 0.05; done
                               kill $!; wait $!)"),
              0)
        << m_output;
    // An exit code of 0 is not enough here, since a program can report a file it cannot find and
    // still run on.
    EXPECT_THAT(m_output, testing::Not(testing::AnyOf(HasSubstr("error"), HasSubstr("cannot"))));
    EXPECT_TRUE(exists(m_folder.Path() / "pictoduel/preferences"));
    for (const char* file :
         {"share/games/pictoduel/assets/Scenes/Boot.yaml", "lib/pictoduel/pictoduel-video.so",
          "share/applications/pictoduel.desktop", "share/icons/hicolor/scalable/apps/pictoduel.svg"}) {
        EXPECT_TRUE(exists(m_folder.Path() / "usr" / file)) << file;
    }
}

} // namespace
