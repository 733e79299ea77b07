#include "engine/io/file_writer.h"

#include <future>

#include "support/engine/engine_test.h"

using namespace std::chrono_literals;

class Writer : public EngineTest {
protected:
    FileWriter::Write Noting(std::string what) {
        return [this, what] {
            const std::lock_guard lock(_mutex);
            _made.push_back(what);
        };
    }

    std::vector<std::string> Made() {
        const std::lock_guard lock(_mutex);
        return _made;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _made;
};

TEST_F(Writer, KeepsTheOrderOfEachFileAndANewerWriteTakesThePlaceOfOneThatWaits) {
    FileWriter& writer = FileWriter::Current();
    std::promise<void> begun, release;
    writer.Hand("a", [&, first = Noting("a1")] {
        begun.set_value();
        release.get_future().wait();
        first();
    });
    begun.get_future().wait();
    writer.Hand("a", Noting("a2"));
    writer.Hand("b", Noting("b1"));
    writer.Hand("a", Noting("a3"));
    release.set_value();
    writer.Finish();

    EXPECT_EQ(Made(), (std::vector<std::string>{"a1", "a3", "b1"}));
}

TEST_F(Writer, AFailedWriteIsLoggedAndWhatIsPendingIsMadeBeforeTheRunEnds) {
    FileWriter::Current().Hand("a", [] { throw std::runtime_error("the disk is full"); });
    FileWriter::Current().Hand("b", [write = Noting("b")] {
        std::this_thread::sleep_for(50ms);
        write();
    });
    Restart();

    EXPECT_EQ(Made(), std::vector<std::string>{"b"});
    EXPECT_EQ(log.TakeErrors("Cannot write a: the disk is full"), 1);
}
