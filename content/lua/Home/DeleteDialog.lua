-- Asks before one of the player's slimes is deleted.
local Slime, Widget, Words = require("Home/Slime"), require("Toy/Widget"), require("Toy/Words")

local DeleteDialog = Class(Widget)

function DeleteDialog:Awake(gameObject)
    Widget.Awake(self, gameObject)
    self.slime = Slime.New()
    self.question = self:Find("Card/Question", "Text")
    self:OnClick("Card/KeepButton", self.Close)
    self:OnClick("Card/ConfirmDeleteButton", self.Delete)
end

function DeleteDialog:Ask(element)
    self.element = element
    self.question.text = Words("Delete this slime?")
    self:Find("Card/SlimeName", "Text").text = element.DESC
end

function DeleteDialog:Delete()
    if not self.slime:Try("OnDeleteOk", self.element) then
        self.question.text = Words("It could not be deleted")
        return
    end
    self.slime:Call("CreateSlimeList")
    self.slime:ChangeTo(Slime.defaultName)
    self:Close()
end

function DeleteDialog:Close()
    self.gameObject:SetActive(false)
end

return DeleteDialog
