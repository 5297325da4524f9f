// The README's pictures, made from the programs' own screens on the
// simulated machine: the title screen, the calculator with a worked answer
// and a pxbox list, each written as DIRECTORY/NAME.svg.
//   screen_pictures DIRECTORY
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "page_svg.h"
#include "platform/sim_machine.h"
#include "pxbox/pxbox_args.h"
#include "pxbox/pxbox_run.h"
#include "startup/main_flow.h"

namespace portalix::pictures {

namespace {

// A scratch directory for the product's files, gone at the end.
class Scratch {
  public:
    Scratch() {
        path_ = std::filesystem::temp_directory_path() /
                ("portalix-pictures-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string path() const { return path_.string(); }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
};

void TypeAll(SimMachine& m, const std::vector<std::string>& keys, double start) {
    for (size_t i = 0; i < keys.size(); ++i)
        m.typeKey(keys[i], start + 0.5 * static_cast<double>(i));
}

std::vector<std::string> Typed(const std::string& text) {
    std::vector<std::string> keys;
    for (char c : text) keys.emplace_back(1, c);
    return keys;
}

// The title screen as it stands when Enter hands over to the calculator.
std::string Title() {
    Scratch dir;
    dir.write("BALORNIX.EXE", "#!/bin/sh\n");
    dir.write("COMMENT.DOC", "Notes\r\n\x1a");
    SimMachine::Options options;
    options.directory = dir.path();
    SimMachine m(options);
    m.typeKey("\r", 12);
    try {
        RunPortalix(m);
    } catch (const ProgramStarted&) {
        return PageSvg(m);
    }
    throw std::runtime_error("the title screen did not hand over");
}

// The molar mass of hydrated copper sulfate, answered with its working.
std::string Calculator() {
    SimMachine m;
    std::vector<std::string> keys = {"\r"};  // Molecular mass, the first task
    for (const auto& k : Typed("CuSO4.5H2O")) keys.push_back(k);
    keys.push_back("\r");
    TypeAll(m, keys, 1);
    try {
        RunCalculator(m);
    } catch (const SimulationStalled&) {
        return PageSvg(m);  // the answer stands, awaiting the next key
    }
    throw std::runtime_error("the calculator ended before its answer");
}

// A pop-up list of elements, as a shell script shows it.
std::string PxboxList() {
    SimMachine m;
    const std::vector<std::string> args = {
        "list",     "--title",  "Element", "--page",    "8",        "--select", "3",
        "Hydrogen", "Helium",   "Lithium", "Beryllium", "Boron",    "Carbon",   "Nitrogen",
        "Oxygen",   "Fluorine", "Neon",    "Sodium",    "Magnesium"};
    const PxboxCommand command = ParsePxboxArgs(args);
    if (command.action == PxboxCommand::Action::Error) throw std::runtime_error(command.error);
    std::istringstream none;
    try {
        RunPxbox(m, command, none);
    } catch (const SimulationStalled&) {
        return PageSvg(m);
    }
    throw std::runtime_error("the list ended before it was drawn");
}

}  // namespace

}  // namespace portalix::pictures

int main(int argc, char** argv) {
    using namespace portalix::pictures;
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_pictures DIRECTORY\n");
        return 2;
    }
    const std::pair<const char*, std::function<std::string()>> pictures[] = {
        {"title", Title}, {"calculator", Calculator}, {"pxbox-list", PxboxList}};
    try {
        for (const auto& [name, make] : pictures) {
            const std::string path = std::string(argv[1]) + "/" + name + ".svg";
            std::ofstream(path, std::ios::binary) << make();
            std::printf("%s\n", path.c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
