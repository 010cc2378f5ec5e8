/*
 * Runs the server as a command-line program: it reads the options, starts the server and sleeps
 * until SIGINT or SIGTERM. The server lives in ServeUntilSignalled, so it is destroyed in the
 * normal way once a signal arrives.
 */
#include "tools/server/StandInServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

void ServeUntilSignalled(const StandIn::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only `sigwait` takes the signals.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const StandIn::Server server(options);
    // Flushed at once, or a program reading through a pipe might not see the line while the server
    // runs.
    std::cout << "Listening on " << server.Address() << '\n' << std::flush;
    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) try {
    StandIn::Options options{.port = StandIn::DEFAULT_PORT, .keepHistory = false, .promotions = true};
    CLI::App app("A stand-in for Pictoduel's game server, reachable from this machine only.");
    app.add_option("--data-dir", options.dataFolder, "Folder for the players and certificate.pem")->required();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    // Returns from main by itself after "--help" or a wrong option, so no server starts then.
    CLI11_PARSE(app, argc, argv);

    ServeUntilSignalled(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pictoduel-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
