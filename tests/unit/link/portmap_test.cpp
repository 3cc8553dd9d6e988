/*
 * Tests PortMap. With no arguments, COM1 to COM8 map to /dev/ttyUSB0 to /dev/ttyUSB7, and other
 * numbers give an empty path. ParseArgs reads both "--com COMn=path" and "--com=COMn=path", and
 * the last override wins. A malformed override makes it return false with a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/PortMap.h"

namespace {

bool Parse(PortMap& map, std::vector<const char*> args, std::string& err)
{
    // Puts a program name first, as in argv.
    args.insert(args.begin(), "kestrav");
    return map.ParseArgs(static_cast<int>(args.size()), args.data(), err);
}

TEST(PortMap, DefaultsToUsbAdapters)
{
    PortMap map;
    EXPECT_EQ(map.Path(1), "/dev/ttyUSB0");
    EXPECT_EQ(map.Path(8), "/dev/ttyUSB7");
    // COM0 and COM9 lie outside 1 to 8, so they map to nothing.
    EXPECT_EQ(map.Path(0), "");
    EXPECT_EQ(map.Path(9), "");
}

TEST(PortMap, OverridesInBothFormsLeaveOtherArgumentsAlone)
{
    PortMap map;
    std::string err;
    // "-platform offscreen" is not an override and must pass untouched. Lower-case "com1" still
    // names COM1.
    ASSERT_TRUE(Parse(map, {"-platform", "offscreen", "--com", "COM1=/dev/pts/7", "--com=COM3=/tmp/kx com3",
                            "--com", "com1=/dev/pts/9"},
                      err))
        << err;
    EXPECT_EQ(map.Path(1), "/dev/pts/9") << "the last override wins";
    EXPECT_EQ(map.Path(2), "/dev/ttyUSB1");
    EXPECT_EQ(map.Path(3), "/tmp/kx com3");
}

struct BadArgs {
    std::vector<const char*> args;
    const char* error;
};

TEST(PortMap, MalformedOverridesAreRefusedAndChangeNothing)
{
    const BadArgs cases[] = {
        {{"--com"}, "--com expects COMn=device after it"},
        {{"--com", "COM1"}, "--com expects COMn=device, got \"COM1\""},
        {{"--com", "COM9=/dev/x"}, "--com names COM1 to COM8, got \"COM9=/dev/x\""},
        {{"--com=COM0=/dev/x"}, "--com names COM1 to COM8, got \"COM0=/dev/x\""},
        {{"--com", "LPT1=/dev/x"}, "--com names COM1 to COM8, got \"LPT1=/dev/x\""},
        {{"--com", "COM10=/dev/x"}, "--com names COM1 to COM8, got \"COM10=/dev/x\""},
        {{"--com=COM2="}, "--com needs a device path after the '=', got \"COM2=\""},
        {{"--com", "COM1=/dev/pts/3", "--com", "=/dev/x"}, "--com names COM1 to COM8, got \"=/dev/x\""},
    };
    for (const BadArgs& c : cases) {
        PortMap map;
        std::string err;
        EXPECT_FALSE(Parse(map, c.args, err));
        EXPECT_EQ(err, c.error);
        // The last case shows that even the valid COM1 override before the bad one is not applied.
        EXPECT_EQ(map.Path(1), "/dev/ttyUSB0");
    }
}

}  // namespace
