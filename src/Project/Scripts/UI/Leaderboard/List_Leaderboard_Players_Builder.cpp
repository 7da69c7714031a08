/*
 * Builds the league list as nested scene objects: a tinted frame, a masked viewport inside it, and
 * a scrolling content object inside that. The viewport carries the scroll rect, the recycling list
 * view and the list component together, and Build wires them to each other before it returns the
 * list. Three inactive row templates also hang under the viewport and are registered with the list
 * view by the names List_Leaderboard_Players declares. The two player templates hand their parts
 * to a View_Leaderboard_Player, through which a row can later be filled and animated.
 */
#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players_Builder.h"

#include <string>

#include "Project/Scripts/UI/Leaderboard/List_Leaderboard_Players.h"
#include "Project/Scripts/UI/Leaderboard/View_Leaderboard_Player.h"
#include "Project/Scripts/UI/Widgets_Game_UI.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIShadow.h"

namespace Vorn::UI::Leaderboard {

namespace {

using W = Widgets_Game_UI;
using Engine::Color;
using Engine::SceneObject;

constexpr Color kPlayerRow{1.0f, 0.84f, 0.35f, 1.0f};
constexpr Color kPlayerDecoration{1.0f, 0.97f, 0.85f, 1.0f};
constexpr Color kRowText{0.12f, 0.12f, 0.2f, 1.0f};

// Every text gets the dark row colour here, so a caller that wants another one has to set it
// afterwards, as the place on a bot's row does.
Engine::RichText& Text(const std::string& name, SceneObject& row, float x, float width, float size,
                       Engine::RichText::Alignment alignment) {
    auto& text = W::Label(name, row, {x, 0}, {width, 60}, size, "");
    text.SetAlignment(alignment);
    text.SetColor(kRowText);
    return text;
}

/// A row template under the list's viewport: stretched across the content, hanging from its top.
SceneObject& Row(const std::string& name, SceneObject& viewport) {
    // Once the anchors below span the parent's width, the -20 is a difference from that width and
    // no longer a size: in a 480 wide viewport the row is 460 wide. The height stays PlayerSize
    // because both anchors share the same y.
    auto& row = W::Node(name, viewport, {0, 0}, {-20, List_Leaderboard_Players::PlayerSize});
    auto& rect = *row.GetComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1.0f});
    row.AddComponent<Engine::RecyclingListItem>();
    return row;
}

/// A bot's or the player's row: the coloured line, the place on its decoration, the name and score,
/// and the glow and particles of a rank change.
SceneObject& PlayerRow(const std::string& name, SceneObject& viewport, bool isPlayer) {
    // The parts sit side by side around the row's centre: the decoration covers -217 to -133, the
    // name -120 to 100 and the score 105 to 215, inside a 460 wide row that ends at 230. Widening
    // one of them means moving its neighbours.
    auto& row = Row(name, viewport);
    // The row itself shows only its glows; everything else is a child the animation can hide.
    auto& glow = W::Panel(row, Color{1, 1, 1, 0});
    glow.SetRaycastTarget(false);
    auto& view = row.AddComponent<View_Leaderboard_Player>();
    view._glowShadow = &row.AddComponent<Engine::UIShadow>();
    // Both shadows start with zero alpha, so a resting row shows neither until their colour is
    // changed.
    view._glowShadow->SetColor({1, 1, 1, 0});
    view._glowShadow->SetSize(55);
    view._backgroundShadow = &row.AddComponent<Engine::UIShadow>();
    view._backgroundShadow->SetColor({0, 0, 0, 0});
    view._backgroundShadow->SetSize(18);
    view._backgroundShadow->SetSpread(0.3f);

    auto& line = W::Full("Line", row);
    view._line = &W::Panel(line, isPlayer ? kPlayerRow : W::kMuted);
    view._line->SetRaycastTarget(false);
    view._decoration = &W::Icon("Decoration", row, {-175, 0}, {84, 84}, isPlayer ? kPlayerDecoration : W::kTrack);
    // Shares the decoration's centre and width, which keeps the place number in the middle of it.
    view._positionText = &Text("Position", row, -175, 84, 32, Engine::RichText::Alignment::Center);
    if (!isPlayer) view._positionText->SetColor(Color::White());  // on the league's dark decoration
    view._nameText = &Text("Name", row, -10, 220, isPlayer ? 32 : 28, Engine::RichText::Alignment::Left);
    view._scoreText = &Text("Score", row, 160, 110, 28, Engine::RichText::Alignment::Right);

    auto& burst = W::Full("GlowBurst", row);
    W::Panel(burst, Color{1, 1, 1, 0.35f}).SetRaycastTarget(false);
    // The burst and the particles below start inactive, so a fresh copy of the template shows no
    // effect until one is switched on. The view holds the burst as an object but the particles as
    // their system.
    burst.SetActive(false);
    view._glowBurstVFX = &burst;
    auto& particles = W::Full("GlowParticles", row);
    auto& system = particles.AddComponent<Engine::ParticleSystem>();
    system.SetGravityModifier(0.0f);
    system.SetStartSpeed({2.0f, 7.0f});
    particles.SetActive(false);
    view._glowVFXParticleSystem = &system;
    return row;
}

}  // namespace

// The order matters in places: the scroll rect needs the content's rect, the list view needs the
// scroll rect, and the templates are registered before the list component is given the list view.
List_Leaderboard_Players& List_Leaderboard_Players_Builder::Build(SceneObject& parent, float y) {
    auto& frame = W::Node("PlayersList", parent, {0, y}, {kWidth, kHeight});
    auto& background = W::Panel(frame, Color::White());
    background.SetRaycastTarget(false);
    // The list's colour runs down to a darker foot; the league recolours the first two keys.
    frame.AddComponent<Engine::UIGradient>().SetGradient(
        Engine::Gradient({{Color::White(), 0.0f}, {Color::White(), 0.55f}, {Color{0.08f, 0.1f, 0.2f, 1}, 1.0f}},
                         {{0.55f, 0.0f}, {0.75f, 1.0f}}));

    auto& viewport = W::Full("Viewport", frame);
    viewport.AddComponent<Engine::RectMask2D>();
    W::Panel(viewport, Color{0, 0, 0, 0});  // takes the drags
    // Anchored and pivoted at the top edge like the rows, so added height extends it downwards and
    // the first row stays at the top. It takes the viewport's width and has no height of its own
    // here.
    auto& content = W::Node("Content", viewport, {0, 0}, {0, 0});
    auto& contentRect = *content.GetComponent<Engine::RectTransform>();
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1.0f});
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);

    auto& loop = viewport.AddComponent<Engine::RecyclingListView>();
    loop.SetScrollRect(&scroll);
    auto& bot = PlayerRow(List_Leaderboard_Players::VirtualPlayerTemplate, viewport, false);
    auto& player = PlayerRow(List_Leaderboard_Players::LocalPlayerTemplate, viewport, true);
    auto& empty = Row(List_Leaderboard_Players::EmptyPlayerTemplate, viewport);
    // The empty row gets a view with none of its parts set, so it can be handled through the same
    // type as the other two while it shows nothing.
    empty.AddComponent<View_Leaderboard_Player>();
    for (SceneObject* t : {&bot, &player, &empty}) {
        // The padding given here and the row height make 125 + 20 = 145 from one row to the next,
        // the RowStep of List_Leaderboard_Players. Both sides use the same constants, which keeps
        // the list's own reckoning in line with the layout.
        loop.AddItemTemplate(*t, List_Leaderboard_Players::Padding);
        t->SetActive(false);
    }

    auto& list = viewport.AddComponent<List_Leaderboard_Players>();
    list._loopList = &loop;
    return list;
}

}  // namespace Vorn::UI::Leaderboard
