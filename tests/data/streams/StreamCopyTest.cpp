#include "core/errors/CInvalidArgError.h"
#include "core/platform/ISignal.h"
#include "data/streams/CStringInStream.h"
#include "data/streams/CStringOutStream.h"
#include "tests/support/Errors.h"

#include <deque>

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// Answers its first reads with the given counts and no bytes, then reads the text.
class CHesitantStream final : public TInStreamAdapter<IInStream> {
public:
    CHesitantStream(const char* text, std::deque<int> answers)
        : TInStreamAdapter(newObject<CStringInStream>(text))
        , m_answers(std::move(answers))
    {
    }

    int read(void* buffer, int count) override
    {
        // Once the prepared answers are used up, reads go to the wrapped stream, whose text no
        // earlier answer has touched.
        if (m_answers.empty())
            return inner().read(buffer, count);
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

private:
    std::deque<int> m_answers;
};

/// Is set from the moment that a stream has reached a size.
class CSizeSignal final : public CObject, public virtual ISignal {
public:
    CSizeSignal(const IStreamBase& stream, std::uint64_t size)
        : m_stream(stream)
        , m_size(size)
    {
    }

    // Reports a failure if the copy changes the signal; reset() is routed here too.
    void set() override { ADD_FAILURE() << "A copy only looks at its signal."; }
    void reset() override { set(); }
    // Computed afresh from the stream's size at each question, so no thread has to set it in the
    // middle of a copy.
    bool isSet() const override { return m_stream.getSize() >= m_size; }
    bool wait(std::uint64_t) const override { return isSet(); }

private:
    // Only a reference, so the watched stream must outlive the signal.
    const IStreamBase& m_stream;
    std::uint64_t m_size;
};

enum class Loop { copyTo, writeFrom };

class StreamCopy : public testing::TestWithParam<Loop> {
protected:
    void copy(IInStream& source, void* buffer, int bufferSize, const ISignal* stop = nullptr)
    {
        if (GetParam() == Loop::copyTo)
            source.copyTo(target, buffer, bufferSize, stop);
        else
            target.writeFrom(source, buffer, bufferSize, stop);
    }

    CStringOutStream target;
};

// Instantiates each TEST_P below once per loop.
INSTANTIATE_TEST_SUITE_P(BothLoops, StreamCopy, testing::Values(Loop::copyTo, Loop::writeFrom));

TEST_P(StreamCopy, CopiesTheRestThroughTheCallersBuffer)
{
    CStringInStream source("-abcdefg");
    source.skip(1);
    char buffer[3] = {};
    // Seven bytes pass as "abc", "def" and "g". The final block leaves its "g" at the front of the
    // buffer, which proves that the caller's memory was used.
    copy(source, buffer, sizeof buffer);
    EXPECT_EQ(target.getString(), "abcdefg");
    EXPECT_EQ(buffer[0], 'g');
    EXPECT_FALSE(source.isClosed() || target.isClosed());
}

TEST_P(StreamCopy, AsksAgainWhenTheSourceHasNothingYet)
{
    CHesitantStream source("abc", {0, 0});
    // A read of 0 is not the end as long as the stream does not say so; the loop must ask a third
    // time. With a null buffer, the copy provides its own of the given size.
    copy(source, nullptr, 2);
    EXPECT_EQ(target.getString(), "abc");
}

TEST_P(StreamCopy, LooksAtTheSignalBeforeEachBlock)
{
    CStringInStream source("abcdefg");
    // Blocks of two are copied at target sizes 0 and 2. At 4 the signal is set, so "efg" stays
    // unread.
    const CSizeSignal stop(target, 4);
    copy(source, nullptr, 2, &stop);
    EXPECT_EQ(target.getString(), "abcd");
    // The signal is already set, so this call must stop before its first read and leave the source
    // at 4.
    copy(source, nullptr, 2, &stop);
    EXPECT_EQ(source.getPosition(), 4U);
}

TEST_P(StreamCopy, FailsOnANegativeReadOrAnEmptyBuffer)
{
    CHesitantStream source("abc", {-1});
    EXPECT_EQ(descriptionOf<CException>([&] { copy(source, nullptr, 2); }), "Input stream read error");
    // The prepared -1 is used up, so this source would now deliver text; the failure is due to the
    // size of zero alone.
    EXPECT_THROW(copy(source, nullptr, 0), CInvalidArgError);
    EXPECT_EQ(target.getSize(), 0U);
}

} // namespace
} // namespace orlo
