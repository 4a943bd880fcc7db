-- What the player can do with someone met in the world. The camera looks at the person, so the
-- actions stand in a column at the right; a talk or a gift shows a heart while it would make
-- friends, and how long until it would while it would not.
local WIDTH = 480

--- A ring that beats around an action that the tracked quest wants.
local function hint(name)
  return ui.picture(name) { at = "fill", margin = -12, sprite = "ui/frames/selection", active = false, Pulse { swell = 0.06 } }
end

local function ready(name)
  return ui.picture(name) { at = "top_right", margin = -16, size = 56, sprite = "ui/frames/circle", color = "green", active = false,
    ui.icon "Sign" { at = "fill", margin = 11, sprite = "ui/social/heart" },
  }
end

local function timer(name)
  return ui.pill(name) { at = "top_right", margin = { -16, -22 }, color = "#4A3728E0", active = false,
    ui.icon "Clock" { size = 32, glyph = "clock", color = "white" },
    ui.label "Time" { text = "", font = "Bold", font_size = 28, color = "white", wrap = false },
  }
end

local function action(name, options, extras)
  options.width, options.font_size = WIDTH, 36
  return ui.button(name)(options) { extras }
end

return ui.screen "NPCMenu" { FadeGroup {},
  ui.box "Safe" { at = "fill", SafeArea {},
    ui.column "Actions" { at = "right", margin = { 0, 0, 96, 0 }, gap = 32, align = "right",
      action("Quest", { text = ui.key "NPCQuests", tone = "gold", sprite = "ui/signs/quest" }, {}),
      action("Order", { text = ui.key "NPCOrder", sprite = "ui/social/order" }, { hint "OrderHint" }),
      action("Talk", { text = ui.key "NPCTalk", tone = "plain", sprite = "ui/social/talk" },
        { hint "TalkHint", ready "TalkReady", timer "TalkTimer" }),
      action("Gift", { text = ui.key "NPCGift", tone = "plain", sprite = "ui/social/gift" },
        { hint "GiftHint", ready "GiftReady", timer "GiftTimer" }),
      action("Leave", { text = ui.key "NPCLeave", tone = "refusal", glyph = "back" }, {}),
    },
  },
  NPCMenu {
    quest = ref "Quest", orderQuest = ref "Order", talk = ref "Talk", gift = ref "Gift", exit = ref "Leave",
    canvasGroup = ref ".",
    giftTimerGO = ref "GiftTimer", giftActive = ref "GiftReady", giftTimeText = ref "GiftTimer/Time",
    talkTimerGO = ref "TalkTimer", talkActive = ref "TalkReady", talkTimeText = ref "TalkTimer/Time",
    questAnimation = ref "OrderHint", talkAnimation = ref "TalkHint", giftAnimation = ref "GiftHint",
  },
}
