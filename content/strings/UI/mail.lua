-- The mailbox's screen.
return {
  Mailbox = { en = "Mailbox", ru = "Почтовый ящик" },
  MailLetters = { en = "Letters", ru = "Письма" },
  MailNotices = { en = "Notices", ru = "Извещения" },
  MailRead = { en = "Read", ru = "Читать" },
  MailDone = { en = "Done", ru = "Готово" },
  From = { en = "From:", ru = "От:" },
}
