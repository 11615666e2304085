/*
 * Turns a pager by flicks, long drags, dots, scripts and calls, and checks where it comes to rest.
 * Pager builds a view with pages 300 long on either axis and ties it to the shared row of dots;
 * Turn makes a whole gesture, while Drag leaves the finger down for the test to go on. Centered
 * tells which page stands in the view, which is compared with the pager's own count and with the
 * chosen dot. Tests that need several pagers destroy each before the next, as they share the
 * canvas and the dots.
 */
#include "activities/widgets/paging/page_view.h"

#include <functional>

#include "activities/widgets/paging/scroll_rect_2hv.h"
#include "engine/assets/resources.h"
#include "support/lua.h"
#include "widget_test.h"

namespace vantro {
namespace {

class PageViewTest : public WidgetTest {
protected:
    // The step at the end lets the layout place pages and dots, so tests start from a settled page
    // 0.
    PageView& Pager(int pages, int axis = 0) {
        auto& pager = ViewOf<PageView>(pages, 300, axis);
        pager.pageIndicator = &dots;
        dots.defaultState = RequireResource<Sprite>("Widgets/Dot");
        dots.selectedState = RequireResource<Sprite>("Widgets/ChosenDot");
        dots.GetRectTransform().SetPosition({250, 100, 0});
        Step();
        return pager;
    }

    // "o" for each dot, and "*" for the chosen one.
    std::string Dots() const {
        // Follows the order of the children, so the position of the star is the page's index.
        // Without dots the row is empty.
        std::string row;
        for (const Image* dot : dots.GetGameObject().GetComponentsInChildren<Image>()) {
            row += dot->GetSprite() == dots.selectedState ? '*' : 'o';
        }
        return row;
    }

    // The canvas belongs to the base class, which is constructed before this initializer runs. The
    // dots outlive a pager that a test destroys, and the next one takes them over.
    PageIndicator& dots = Spawn<PageIndicator>("Dots", &canvas.GetTransform());
};

TEST_F(PageViewTest, AFlickOrALongDragTurnsThePageAndAnyOtherGlidesBack) {
    // Both speed and distance count. 60 pixels in 4 frames turn the page, but 40 do not, nor do 60
    // in 30 frames. A slow drag has to pass half a page, 150 of 300: 140 glides back and 190
    // turns.
    const struct {
        float pixels;
        int frames;
        const char* page;
    } gestures[] = {{60, 4, "2"},   {-60, 4, "0"},  {40, 4, "1"},   {60, 30, "1"},
                    {140, 30, "1"}, {190, 30, "2"}, {-190, 30, "0"}};
    for (int axis : {0, 1}) {
        PageView& pager = Pager(3, axis);
        for (const auto& [pixels, frames, page] : gestures) {
            // Each gesture starts from the middle page, so that both directions have somewhere to
            // go.
            pager.GotoPage(1, false);
            Turn(-Forward(axis) * pixels, frames);
            EXPECT_EQ(Centered(pager), page) << pixels << " pixels in " << frames << " frames on axis " << axis;
        }
        Turn(Forward(axis) * 100.0f, 4);
        EXPECT_EQ(Centered(pager), "0") << "there is no page before the first";
        DestroyImmediate(&pager.GetGameObject());
    }
}

TEST_F(PageViewTest, ALoopWrapsBothWaysToAPageThatIsAlreadyAlongside) {
    for (int axis : {0, 1}) {
        PageView& pager = Pager(3, axis);
        pager.isLoop = true;
        std::string seen;
        for (float direction : {-1, -1, -1, -1, 1, 1, 1, 1, 1}) {
            const Vector2 before = pager.content->AnchoredPosition();
            Turn(Forward(axis) * direction * -80.0f, 4);
            seen += Centered(pager);
            // The content moves by exactly one page even across the ends. Going from 0 to 2 by
            // rewinding would take 600.
            EXPECT_THAT(pager.content->AnchoredPosition() - before, IsNear(Forward(axis) * direction * -300.0f, 0.01f));
        }
        // Four steps back from page 0 give 2, 1, 0, 2, and five forward give 0, 1, 2, 0, 1. The
        // last page is 1, hence the middle dot below.
        EXPECT_EQ(seen, "210201201");
        EXPECT_EQ(Dots(), "o*o");
        DestroyImmediate(&pager.GetGameObject());
    }
}

TEST_F(PageViewTest, AfterWrapsTheCurrentPageIsTheOneShownAndDotted) {
    // "<" flicks to the next page, ">" to the previous one.
    const char* sequences[] = {"<<<>>>>>", ">>><<<<<", "><<>>>><", "<<<<<<<<<<<", ">>>>>>>>>>>"};
    for (int axis : {0, 1}) {
        for (const std::string_view flicks : sequences) {
            PageView& pager = Pager(5, axis);
            pager.isLoop = true;
            for (size_t done = 0; done < flicks.size(); ++done) {
                Turn(Forward(axis) * (flicks[done] == '<' ? -80.0f : 80.0f), 4);
                const std::string page = std::to_string(pager.CurrentPage());
                // One digit is enough for five pages. If no dot is chosen, find gives npos, and
                // '0' plus that wraps to '/', which equals no page.
                const std::string dot(1, static_cast<char>('0' + Dots().find('*')));
                EXPECT_EQ(Centered(pager), page) << flicks.substr(0, done + 1) << " on axis " << axis;
                EXPECT_EQ(dot, page) << flicks.substr(0, done + 1) << " on axis " << axis;
            }
            DestroyImmediate(&pager.GetGameObject());
        }
    }
}

TEST_F(PageViewTest, ScriptsStepItAndHearOfDragsAndGlides) {
    PageView& pager = Pager(2);
    SetGlobal("pager", pager);
    // totalPage is the index of the last page, so two pages give 1.
    RunLua(R"(
        heard = ""
        local function note(letter) return function() heard = heard .. letter end end
        pager.onPageChange:AddListener(note("P"))
        pager.onScrollOver:AddListener(note("O"))
        pager.onBeginDragAction, pager.onDragAction, pager.onEndDragAction = note("b"), note("d"), note("e")
        assert(pager:Init() == pager and pager.totalPage == 1 and not pager:HasPrevPage()))");
    Turn({-80, 0}, 2);
    // The page change is heard before the end of the drag, and the end of the glide comes last.
    EXPECT_EQ(Eval<std::string>("heard"), "bddPeO");

    // On page 1 of two, NextPage does not go round even in a loop, and ShowPage of the current
    // page is silent. GotoPage does wrap: index 2 lands on page 0. As it jumps without a glide,
    // only "P" is heard after it.
    RunLua(R"(
        heard, pager.isLoop = "", true
        pager:NextPage()
        pager:ShowPage(1)
        assert(pager.currentPage == 1 and heard == "", "two pages do not step round")
        pager:GotoPage(2, false))");
    EXPECT_EQ(Centered(pager), "0");
    Step(60);
    EXPECT_EQ(Eval<std::string>("heard"), "P");
}

TEST_F(PageViewTest, ASecondFingerOrADeafGraphicHoldsItAndLosingTheFocusLetsGo) {
    PageView& pager = Pager(3);
    // This finger is down first, so the one that Turn uses is the second and moves nothing.
    Down({10, 10}, 1);
    Turn({-200, 0}, 4);
    Up({10, 10}, 1);
    pager.GetGameObject().GetComponent<Graphic>()->raycastTarget = false;
    Turn({-200, 0}, 4);
    EXPECT_EQ(Centered(pager), "0");

    pager.GetGameObject().GetComponent<Graphic>()->raycastTarget = true;
    Drag(middle, middle - Vector2(200, 0), 30);
    // No finger lifts here. Losing the focus ends the drag, and 200 pixels are past half a page,
    // so it settles on page 1.
    input.ReportFocus(false);
    Step(60);
    EXPECT_EQ(Centered(pager), "1");
}

// A second finger that lifts, or a button that turns the page, ends a drag under way. The first finger moves
// nothing after that, so the pager still comes to rest on its current page.
TEST_F(PageViewTest, WhateverEndsADragTheFingerLeavesThePagerOnItsPage) {
    const struct {
        const char* ender;
        std::function<void(PageView&)> end;
        const char* page;
    } cases[] = {{"a second finger",
                  [this](PageView&) {
                      Down(middle + Vector2(100, 100), 1);
                      Up(middle + Vector2(100, 100), 1);
                  },
                  "0"},
                 {"a turn of the page", [](PageView& pager) { pager.NextPage(); }, "1"}};
    for (const auto& [ender, end, page] : cases) {
        PageView& pager = Pager(3);
        // A drag of 20 pixels is too short to turn the page by itself, so the page reached depends
        // on the ender alone.
        Drag(middle, middle - Vector2(20, 0), 3);
        end(pager);
        Step(30);
        // The finger goes on to 200 pixels, enough to turn a page if the ended drag still counted.
        for (int x = 40; x <= 200; x += 40) Move(middle - Vector2(static_cast<float>(x), 0));
        Up(middle - Vector2(200, 0));
        Step(60);
        EXPECT_EQ(Centered(pager), page) << ender;
        EXPECT_EQ(std::to_string(pager.CurrentPage()), page) << ender;
        DestroyImmediate(&pager.GetGameObject());
    }
}

TEST_F(PageViewTest, ADragMayBeConfinedToTheViewAndTheWheelNeverMovesIt) {
    PageView& pager = Pager(3);
    const Vector2 home = pager.content->AnchoredPosition();
    for (const auto& [outside, moved] : {std::pair{true, -100.0f}, {false, -20.0f}}) {
        pager.dragEnableOutSide = outside;
        Drag(middle, middle - Vector2(20, 0), 1);
        // The point lies 350 above the middle, outside the view. Where dragging outside is off,
        // the move is ignored and the content stays at the 20 pixels dragged before.
        Move(middle + Vector2(-100, 350));
        EXPECT_FLOAT_EQ((pager.content->AnchoredPosition() - home).x, moved) << outside;
        // The wait and the return to the middle bring the pager back to page 0, so the second
        // round is measured from the same home.
        Step(30);
        Up(middle);
        Step(60);
    }

    PointerEventData wheel;
    wheel.scrollDelta = {0, 1};
    SendPointerEvent(&pager.GetGameObject(), &ScrollHandler::OnScroll, wheel);
    EXPECT_EQ(Centered(pager), "0");
}

TEST_F(PageViewTest, DotsTurnThePageAndALayoutStartsOverWithOneRowOfThem) {
    PageView& pager = Pager(3);
    // The third dot stands 44 to the right of the row's middle.
    Tap({250 + 44, 100});
    Step(60);
    // Index 3 is past the last page, and neither the page nor the dots change.
    dots.ShowPage(3);
    EXPECT_EQ(Centered(pager), "2");
    EXPECT_EQ(Dots(), "oo*");

    // A new size lays the pager out again: it returns to page 0, and the old dots do not add up
    // with new ones.
    pager.GetRectTransform().SetSizeDelta({300, 320});
    Step();
    EXPECT_EQ(Dots(), "*oo");
    pager.NextPage();
    Step(60);
    EXPECT_EQ(Centered(pager), "1");
}

TEST_F(PageViewTest, WithoutPagesItDoesNothing) {
    PageView& pager = Pager(0);
    // Looping with no pages is the case where an index has nothing to wrap round to.
    pager.isLoop = true;
    Turn({-200, 0}, 4);
    EXPECT_FALSE(pager.HasNextPage());
    EXPECT_EQ(Dots(), "");
}

TEST_F(PageViewTest, ANestedViewKeepsItsOwnDragsAndHandsOverThoseAcrossIt) {
    PageView& pager = Pager(3);
    auto& list = ViewOf<ScrollRect2HV>(5, 100, 1);
    list.isVertical = true;
    list.parentScroll = &pager;
    list.GetTransform().SetParent(&pager.content->GetChild(0));

    Turn({-20, 100}, 4);
    // Ends the glide after the flick, so that the position noted next cannot drift before it is
    // compared.
    list.StopMovement();
    const Vector2 scrolled = list.content->AnchoredPosition();
    EXPECT_GE(scrolled.y, 100);
    EXPECT_EQ(Centered(pager), "0");

    // Mostly sideways, across the list's own direction, so the whole drag goes to the pager and
    // the list stays exactly where it was.
    Turn({-190, 20}, 15);
    EXPECT_EQ(list.content->AnchoredPosition(), scrolled);
    EXPECT_EQ(Centered(pager), "1");
}

TEST_F(PageViewTest, ALayoutBringsANestedViewsContentBackOnlyIfItRebuilds) {
    auto& list = ViewOf<ScrollRect2HV>(5, 100, 1);
    list.movementType = MovementType::Clamped;
    for (const bool isRebuild : {false, true}) {
        list.isRebuild = isRebuild;
        // Five items of 100 make 900 far out of range. The rebuild is run by itself, not through a
        // frame, so what moves the content is the layout.
        list.content->SetAnchoredPosition({0, 900});
        list.GetRectTransform().SetSizeDelta(list.GetRectTransform().SizeDelta() + 10.0f);
        Service<RebuildCycle>().Run();
        EXPECT_EQ(list.content->AnchoredPosition().y != 900, isRebuild);
    }
}

}  // namespace
}  // namespace vantro
