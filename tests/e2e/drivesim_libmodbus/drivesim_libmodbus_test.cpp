// libmodbus as an RTU client of the drivesim process: framing, CRC, exception
// replies and the control channel, over a real pseudo-terminal.
#include <modbus.h>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each test gets its own drivesim child with two drives (units 1 and 3) and a 200-word free area,
// a libmodbus RTU context on the terminal the child prints, and a Unix-socket control path in a
// new temporary directory; TearDown undoes all of it.
class DrivesimProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array, not a
        // string literal.
        char tmpl[] = "/tmp/drivesim-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_control = m_dir + "/control";

        int out[2];
        ASSERT_EQ(pipe(out), 0);
        m_pid = fork();
        ASSERT_GE(m_pid, 0);
        if (m_pid == 0) {
            // PR_SET_PDEATHSIG sends the child SIGTERM if the test process dies, so a crashed test
            // leaves no drivesim running.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(DRIVESIM_EXE, DRIVESIM_EXE, "--drive", "1:0x1101:power=75:version=123", "--drive",
                  "3:0x0103:older:power=220:version=210", "--free-area", "200", "--control", m_control.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit skips the forked copy of the test's exit
            // handlers, and the parent then sees end of file and fails the "pty /dev/" check.
            _exit(127);
        }
        close(out[1]);
        std::string first;
        char c = 0;
        pollfd p{out[0], POLLIN, 0};
        // One byte per read, so nothing past the first newline is taken from the pipe; each byte
        // waits up to 5 s, and end of file or a silent child ends the loop.
        while (first.find('\n') == std::string::npos && poll(&p, 1, 5000) > 0 && read(out[0], &c, 1) == 1)
            first += c;
        // The read end stays open until TearDown, so the child's later writes to stdout still have
        // a reader.
        m_stdout = out[0];
        ASSERT_EQ(first.rfind("pty /dev/", 0), 0u) << first;
        // Drops the four characters of "pty " and the trailing newline: "pty /dev/pts/7\n" (15
        // characters) gives substr(4, 10), "/dev/pts/7".
        m_pty = first.substr(4, first.size() - 5);

        m_ctx = modbus_new_rtu(m_pty.c_str(), 9600, 'N', 8, 1);
        ASSERT_NE(m_ctx, nullptr);
        // 0 s plus 500000 µs: libmodbus gives up on a reply after half a second, which the silence
        // and absent-unit cases rely on.
        modbus_set_response_timeout(m_ctx, 0, 500000);
        ASSERT_EQ(modbus_connect(m_ctx), 0) << modbus_strerror(errno);
        modbus_set_slave(m_ctx, 1);
    }

    void TearDown() override
    {
        // Every release is guarded because SetUp can stop at any ASSERT, and the RTU context is
        // closed before the child is stopped.
        if (m_ctx != nullptr) {
            modbus_close(m_ctx);
            modbus_free(m_ctx);
        }
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
            // drivesim must end on SIGTERM with exit status 0; being killed by the signal or
            // exiting non-zero fails the test.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        if (m_stdout >= 0)
            close(m_stdout);
        // The socket file has to go first, because rmdir only removes an empty directory.
        unlink(m_control.c_str());
        rmdir(m_dir.c_str());
    }

    // One control command, its answer line.
    std::string Control(const std::string& command)
    {
        // A new connection per command: one newline-terminated line out, one line back; failures
        // return text, so a comparison with "ok" fails showing the reason.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // addr is zero-filled and at most sun_path size minus one bytes are copied, so the path
        // stays terminated.
        std::strncpy(addr.sun_path, m_control.c_str(), sizeof addr.sun_path - 1);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(fd);
            return "connect failed";
        }
        const std::string line = command + "\n";
        if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            close(fd);
            return "write failed";
        }
        std::string answer;
        char c = 0;
        pollfd p{fd, POLLIN, 0};
        while (answer.find('\n') == std::string::npos && poll(&p, 1, 2000) > 0 && read(fd, &c, 1) == 1)
            answer += c;
        close(fd);
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return answer;
    }

    // Builds the control channel's get answer, "ok" then each word in decimal, so a Modbus read
    // can be compared with it directly.
    std::string Words(const std::vector<std::uint16_t>& words)
    {
        std::string s = "ok";
        for (std::uint16_t w : words)
            s += " " + std::to_string(w);
        return s;
    }

    std::string m_dir;
    std::string m_control;
    std::string m_pty;
    pid_t m_pid = -1;
    int m_stdout = -1;
    modbus_t* m_ctx = nullptr;
};

}  // namespace

TEST_F(DrivesimProcess, MonitorBlockHoldsTheModelsWords)
{
    ASSERT_EQ(Control("set 1 0x3212 0xBEEF 0x1234"), "ok");
    ASSERT_EQ(Control("fault 1 3"), "ok");
    ASSERT_EQ(Control("alarm 1 0x0100"), "ok");
    std::vector<std::uint16_t> words(11);
    ASSERT_EQ(modbus_read_registers(m_ctx, 0x3210, 11, words.data()), 11) << modbus_strerror(errno);
    // Index i is register 0x3210 + i, so the set of 0x3212 shows at words[2]; the Modbus read and
    // the control channel's get of the same range must agree word for word.
    EXPECT_EQ(Words(words), Control("get 1 0x3210 11"));
    EXPECT_EQ(words[0], 0x0008);  // fault bit
    EXPECT_EQ(words[2], 0xBEEF);
    EXPECT_EQ(words[9], 3);
    EXPECT_EQ(words[10], 0x0100);

    std::vector<std::uint16_t> ident(6);
    ASSERT_EQ(modbus_read_registers(m_ctx, 0x320A, 6, ident.data()), 6);
    // The last three words are the power, version and identity given for unit 1 on the command
    // line; 0x1101 prints in decimal as 4353.
    EXPECT_EQ(Words(ident), "ok 0 0 0 75 123 4353");
}

TEST_F(DrivesimProcess, ExceptionReplies)
{
    std::uint16_t w = 0;
    errno = 0;
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x1300, 1, &w), -1);
    EXPECT_EQ(errno, EMBXILADD);
    EXPECT_EQ(modbus_write_register(m_ctx, 0x3201, 100), -1);  // function 06
    EXPECT_EQ(errno, EMBXILFUN);
    const std::uint16_t bad[2] = {600, 49};  // FA-02 above its limit
    EXPECT_EQ(modbus_write_registers(m_ctx, 0x0A01, 2, bad), -1);
    EXPECT_EQ(errno, EMBXILVAL);
    // The rejected write leaves both registers unchanged, not just the one over its limit.
    EXPECT_EQ(Control("get 1 0x0A01 2"), "ok 550 4");
    // Twelve words from 0x3210 run one past the eleven the monitor read takes, and the whole read
    // is refused.
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x3210, 12, std::vector<std::uint16_t>(12).data()), -1);
    EXPECT_EQ(errno, EMBXILADD);
    // The line goes on answering normally.
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x0A02, 1, &w), 1);
    EXPECT_EQ(w, 4);
    // Five Modbus requests reached the drive and the first four drew exceptions; the control
    // channel's get is not counted.
    EXPECT_EQ(Control("counters 1"), "ok requests=5 exceptions=4 writes=0 saves=0");
}

TEST_F(DrivesimProcess, ControlBlockWriteRunsTheDrive)
{
    const std::uint16_t block[4] = {0x001F, 5000, 0, 0};
    ASSERT_EQ(modbus_write_registers(m_ctx, 0x3200, 4, block), 4) << modbus_strerror(errno);
    EXPECT_EQ(Control("get 1 0x3200 4"), "ok 31 5000 0 0");
    // Gives the drive's model time to start running before the monitor block is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<std::uint16_t> mon(11);
    ASSERT_EQ(modbus_read_registers(m_ctx, 0x3210, 11, mon.data()), 11);
    EXPECT_EQ(mon[0], 0x4004);  // running forward
    EXPECT_GT(mon[1], 0);
    EXPECT_EQ(mon[4], 5000);

    const std::uint16_t one = 1;
    ASSERT_EQ(modbus_write_registers(m_ctx, 0x3209, 1, &one), 1);
    // Three requests: two block writes and one read; the write of 1 to 0x3209 is also counted as
    // one save.
    EXPECT_EQ(Control("counters 1"), "ok requests=3 exceptions=0 writes=2 saves=1");
}

TEST_F(DrivesimProcess, OlderDriveAndFreeArea)
{
    modbus_set_slave(m_ctx, 3);
    // Filled with 0xFFFF so the zeros compared below can only come from the reply.
    std::vector<std::uint16_t> ident(6, 0xFFFF);
    ASSERT_EQ(modbus_read_registers(m_ctx, 0x320A, 6, ident.data()), 6);
    EXPECT_EQ(Words(ident), "ok 0 0 0 0 0 0");
    std::uint16_t w = 0;
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x0861, 1, &w), -1);
    EXPECT_EQ(errno, EMBXILADD);
    std::uint16_t pv[2] = {};
    ASSERT_EQ(modbus_read_registers(m_ctx, 0x0009, 2, pv), 2);
    // Unit 3 was given power=220, read back as 2200, and version=210 as given.
    EXPECT_EQ(pv[0], 2200);
    EXPECT_EQ(pv[1], 210);

    modbus_set_slave(m_ctx, 1);
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x0861, 1, &w), 1);
    std::vector<std::uint16_t> block(125);
    // 125 is the most registers one Modbus read may ask for; 0x4000 onward is the 200-word free
    // area.
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x4000, 125, block.data()), 125);
    // Starting 76 words in, 125 words end at word 201, one past the 200-word area, so the read is
    // refused.
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x4000 + 76, 125, block.data()), -1);
    EXPECT_EQ(errno, EMBXILADD);
}

TEST_F(DrivesimProcess, FaultKnobsOverTheControlChannel)
{
    std::uint16_t w = 0;
    ASSERT_EQ(Control("knob 1 crc@1"), "ok");
    // With crc@1 only the next reply has a bad CRC; the following read of the same register
    // succeeds.
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x320F, 1, &w), -1);
    EXPECT_EQ(errno, EMBBADCRC);
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x320F, 1, &w), 1);
    EXPECT_EQ(w, 0x1101);

    ASSERT_EQ(Control("knob 1 silence@1"), "ok");
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x320F, 1, &w), -1);
    EXPECT_EQ(errno, ETIMEDOUT);

    ASSERT_EQ(Control("knob 1 split=3/20@1"), "ok");
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x320F, 1, &w), 1);

    modbus_set_slave(m_ctx, 9);  // nobody there
    // Unit 9 has no drive, so the request gets no reply and libmodbus times out.
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x320F, 1, &w), -1);
    EXPECT_EQ(errno, ETIMEDOUT);
    modbus_set_slave(m_ctx, 1);
    EXPECT_EQ(modbus_read_registers(m_ctx, 0x320F, 1, &w), 1);
    // Six request frames went out, one of them to unit 9 where no drive answers; bad stays 0
    // because every request was well formed and the faults were all in replies.
    EXPECT_EQ(Control("line"), "ok frames=6 bad=0 broadcasts=0 nodrive=1");
}
