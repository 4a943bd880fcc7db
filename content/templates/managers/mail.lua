return node "MailManager" { MailManager { dontDestroyOnLoad = true } }
