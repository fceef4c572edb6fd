// Grid layouts place cells from their start corner; scroll views report and take normalised
// positions, follow the finger, glide and spring back inside their ends.
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

TEST_F(UiFixture, GridPlacesCellsFromItsStartCorner) {
    RectTransform* panel = ui::CreateRect("Grid", &canvas->transform(), {600, 400});
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->paddingLeft = 5;
    grid->paddingTop = 7;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui::CreateRect("Cell" + std::to_string(i), &panel->transform(), {1, 1}));
    ui::CreateRect("Hidden", &panel->transform(), {1, 1})->gameObject().SetActive(false);
    struct Case { GridLayoutGroup::Corner corner; GridLayoutGroup::Axis axis; int cell; int col, row; };
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    const Case cases[] = {
        {C::UpperLeft, A::Horizontal, 0, 0, 0}, {C::UpperLeft, A::Horizontal, 4, 1, 1},
        {C::UpperRight, A::Horizontal, 0, 2, 0}, {C::LowerLeft, A::Horizontal, 0, 0, 1},
        {C::UpperLeft, A::Vertical, 3, 1, 1},
    };
    float panelLeft = 667 - 300, panelTop = 375 - 200;
    for (const Case& c : cases) {
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->ApplyLayout();
        Rect r = cells[c.cell]->ReferenceBounds();
        EXPECT_NEAR(r.x, panelLeft + 5 + c.col * 110, 0.01) << int(c.corner) << " cell " << c.cell;
        EXPECT_NEAR(r.y, panelTop + 7 + c.row * 70, 0.01) << int(c.corner) << " cell " << c.cell;
        EXPECT_NEAR(r.w, 100, 0.01);
    }
    // Flexible: as many columns as fit the width (5 + 5 x 110 - 10 = 545 <= 600).
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startAxis = GridLayoutGroup::Axis::Horizontal;
    int cols = 0, rows = 0;
    grid->GridSize(cols, rows);
    EXPECT_EQ(cols, 5);
    EXPECT_EQ(rows, 1);
    // Fitting its content, the grid grows to hold every cell.
    grid->fitContent = true;
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->ApplyLayout();
    EXPECT_NEAR(panel->size().x, 5 + 5 * 100 + 4 * 10, 0.01);
}

class ScrollFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* view = ui::CreateRect("Scroll", &canvas->transform(), {400, 200});
        view->gameObject().AddComponent<Image>()->color = Color::Hex(0xFFFFFF, 0.3f);
        view->gameObject().AddComponent<Mask>();
        content = ui::CreateRect("Content", &view->transform(), {1200, 200}, {}, {0, 0.5f});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        button = ui::CreateButton("Item", &content->transform(), {100, 100}, {}, "", Color::Red());
        RectTransform* b = button->GetComponent<RectTransform>();
        b->SetAnchors({0, 0.5f}, {0, 0.5f});
        b->SetAnchoredPosition({200, 0});  // under the middle of the view
        button->onClick.Add([this] { ++clicks; });
        h->Step();
    }
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollFixture, NormalisedPositionReadsAndMovesTheContent) {
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-4);
    scroll->SetHorizontalNormalizedPosition(1.f);
    EXPECT_NEAR(content->ReferenceBounds().x + 1200, 667 + 200, 0.01);  // right edges meet
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-4);
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->ReferenceBounds().x, 667 - 200 - 0.25f * 800, 0.01);
    // Content narrower than the view sits still at 0.
    content->SetSizeDelta({300, 200});
    scroll->SetHorizontalNormalizedPosition(0.f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-4);
}

TEST_F(ScrollFixture, DraggingScrollsWithoutClickingAndSpringsBackPastTheEnd) {
    // Drag left by 300 starting on the button: the list moves, the button does not click.
    h->Drag({667, 375}, {367, 375}, 15);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    h->StepSeconds(2);
    float n = scroll->horizontalNormalizedPosition();
    EXPECT_GT(n, 300.f / 800 - 0.01f);  // moved at least as far as dragged, plus the glide
    EXPECT_LE(n, 1.f + 1e-3f);
    // Dragged far past the left end, it springs back to 0.
    scroll->SetHorizontalNormalizedPosition(0.5f);
    h->Drag({467, 375}, {1267, 375}, 10);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 0.f);
    h->StepSeconds(2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-3);
    // A plain tap on the button still clicks.
    h->Tap(*LocateOnScreen("Item"));
    EXPECT_EQ(clicks, 1);
}
